#pragma once

#include "report/PreparedPage.h"

#include <QByteArray>
#include <QString>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace report {

// Paints one prepared page with the painter's device origin at the paper's top-left corner and
// `dotsPerMm` device pixels to the millimetre. Works on any device: an image, a printer, a PDF.
void renderPage(QPainter& painter, const PreparedPage& page, double dotsPerMm);

// Paints every page onto a printer or PDF writer, one sheet each, setting each sheet's paper.
// Throws ReportError when the device refuses to paint.
void render(const std::vector<PreparedPage>& pages, QPagedPaintDevice& device);

// One page as a picture at `dpi`, white paper.
QImage renderImage(const PreparedPage& page, double dpi);

struct PdfInfo {
    QString title;
    QString subject;
    QString creator = QStringLiteral("Torvale");
};

// The pages as a PDF document: fonts embedded, title and subject in the document information.
QByteArray pdfDocument(const std::vector<PreparedPage>& pages, const PdfInfo& info);

// Writes the PDF to `path`, replacing any file there only once the whole document is written.
// Throws ReportError when the file cannot be written.
void writePdf(const std::vector<PreparedPage>& pages, const QString& path, const PdfInfo& info);

} // namespace report
