#pragma once

#include <QString>

namespace PrintSeam {
struct Job;
}

// Paints a print job into the PDF file `path`, as the printer would receive it.
void paintToPdf(const PrintSeam::Job& job, const QString& path);

// The text of a PDF laid out as on its pages (pdftotext -layout); empty when it cannot be read.
QString pdfText(const QString& path);
