#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace PrintSeam {
struct Job;
}

// Paints a print job into the PDF file `path`, as the printer would receive it.
void paintToPdf(const PrintSeam::Job& job, const QString& path);

// Runs a poppler-utils tool and returns what it printed. ./test.sh installs poppler-utils, so a
// missing tool or a failed run fails the test, never skips it; the helpers below go through here.
QString popplerOutput(const QString& tool, const QStringList& args);

// The text of a PDF laid out as on its pages (pdftotext -layout), of every page or only of page
// `page` (1-based).
QString pdfText(const QString& path, int page = 0);

// Page `page` (1-based) rendered by pdftoppm at `dpi`.
QImage pdfPage(const QString& path, int page, int dpi);

// What pdfinfo tells of the document (pages, page size, title, subject...).
QString pdfInfo(const QString& path);

// The pictures that pdfimages -list lists, as it prints them.
QString pdfImages(const QString& path);

// The fonts that pdffonts lists, each as "name: yes" or "name: no" for embedded or not.
QStringList pdfFonts(const QString& path);
