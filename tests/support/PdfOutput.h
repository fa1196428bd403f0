#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace PrintSeam {
struct Job;
}

// Paints a print job into the PDF file `path`, as the printer would receive it.
void paintToPdf(const PrintSeam::Job& job, const QString& path);

// The first of `tools` (poppler-utils) that is not installed, or an empty text when all are.
QString missingTool(std::initializer_list<const char*> tools);

// The text of a PDF laid out as on its pages (pdftotext -layout), of every page or only of page
// `page` (1-based); empty when it cannot be read.
QString pdfText(const QString& path, int page = 0);

// Page `page` (1-based) rendered by pdftoppm at `dpi`; null when it cannot be.
QImage pdfPage(const QString& path, int page, int dpi);

// What pdfinfo tells of the document (pages, page size, title, subject...).
QString pdfInfo(const QString& path);

// The fonts that pdffonts lists, each as "name: yes" or "name: no" for embedded or not.
QStringList pdfFonts(const QString& path);
