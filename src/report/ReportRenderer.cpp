/*
 * Paints prepared pages onto a paged device, into an image, or into PDF bytes. Each op is scaled
 * from millimetres by one factor k (dots per mm) and drawn by drawOp; text lines keep the
 * positions the layout gave them, and only the characters inside the box are emitted. render()
 * sets each page's paper, opens new pages and turns device refusals into ReportError.
 * pdfDocument() renders to an in-memory writer and, when a subject is given, appends an update
 * that adds it to the information dictionary; writePdf() stores the bytes through AtomicFile.
 */
#include "report/ReportRenderer.h"

#include "archive/AtomicFile.h"
#include "archive/StorageError.h"
#include "report/ReportLayout.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <functional>

namespace report {

namespace {

// Thin lines and outlines.
constexpr double penMm = 0.2;

// Scales millimetres by k dots per mm; e.g. at 300 dpi k ≈ 11.81, so 10 mm becomes about 118 dots.
QRectF toDevice(const QRectF& mm, double k) {
    return QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k);
}
QPointF toDevice(QPointF mm, double k) {
    return mm * k;
}

// The smallest n in [from, to) for which `reached(n)` holds, `reached` being false and then true;
// `to` when it never holds.
qsizetype firstReached(qsizetype from, qsizetype to, const std::function<bool(qsizetype)>& reached) {
    // Binary search over a predicate that turns true once and then stays true; each step halves
    // [from, to).
    while (from < to) {
        const qsizetype middle = from + (to - from) / 2;
        if (reached(middle))
            to = middle;
        else
            from = middle + 1;
    }
    return from;
}

// Draws the characters of a line that the box shows, at their places: those beyond the box's left or
// right edge are left out, not just clipped, since a PDF keeps clipped text and hands it out on
// copy and search. A character that an edge cuts is drawn, and clipped.
void drawVisible(QPainter& p, const QFontMetricsF& metrics, QPointF start, const QString& text,
                 const QRectF& box) {
    // Where the first `count` characters end, which is where character `count` starts.
    const auto endOf = [&](qsizetype count) {
        // Measures the whole prefix, so kerning between characters is included.
        return start.x() + metrics.horizontalAdvance(text.left(count));
    };
    // Fast path: the whole line lies between the box's left and right edges.
    if (start.x() >= box.left() && endOf(text.size()) <= box.right()) {
        p.drawText(start, text);
        return;
    }
    // The first character whose right end lies past the box's left edge, which is the first one at
    // least partly visible.
    const qsizetype first =
        firstReached(0, text.size(), [&](qsizetype n) { return endOf(n + 1) > box.left(); });
    // The first character that starts at or past the right edge; characters first..end−1 are drawn
    // from where character `first` begins.
    const qsizetype end =
        firstReached(first, text.size(), [&](qsizetype n) { return endOf(n) >= box.right(); });
    if (end > first)
        p.drawText(QPointF(endOf(first), start.y()), text.mid(first, end - first));
}

void drawText(QPainter& p, const DrawOp& op, double k) {
    const QRectF box = toDevice(op.rect, k);
    // The fill is drawn even when no line prints.
    if (op.fill.isValid())
        p.fillRect(box, op.fill);
    if (op.lines.empty())
        return;
    p.save();
    // Clipping to the box trims characters cut by its edges and lines that overhang its top or
    // bottom.
    p.setClipRect(box, Qt::IntersectClip);
    // Font and metrics are bound to the painting device, so the advances drawVisible computes
    // match what is painted there.
    const QFont font(fontFor(op.font), p.device());
    p.setFont(font);
    p.setPen(op.color.isValid() ? op.color : QColor(Qt::black));
    const QFontMetricsF metrics(font, p.device());
    for (const TextLine& line : op.lines)
        drawVisible(p, metrics, toDevice(line.baseline, k), line.text, box);
    p.restore();
}

void drawOp(QPainter& p, const DrawOp& op, double k) {
    switch (op.kind) {
    case DrawOp::Kind::Text:
        drawText(p, op, k);
        break;
    case DrawOp::Kind::Rect: {
        const QRectF box = toDevice(op.rect, k);
        if (op.fill.isValid())
            p.fillRect(box, op.fill);
        if (op.color.isValid()) {
            // The 0.2 mm pen width, scaled to the device.
            p.setPen(QPen(op.color, penMm * k));
            p.setBrush(Qt::NoBrush);
            p.drawRect(box);
        }
        break;
    }
    case DrawOp::Kind::Line:
        p.setPen(QPen(op.color.isValid() ? op.color : QColor(Qt::black), penMm * k));
        p.drawLine(QLineF(toDevice(op.line.p1(), k), toDevice(op.line.p2(), k)));
        break;
    case DrawOp::Kind::Picture:
        if (!op.picture.isNull() && !op.pictureRect.isEmpty())
            p.drawImage(toDevice(op.pictureRect, k), op.picture);
        break;
    }
}

QPageLayout layoutOf(const PreparedPage& page) {
    // Zero margins, because op coordinates count from the paper's corner.
    return QPageLayout(page.pageSize, page.orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Information dictionary entries are written as UTF-16 hex strings, which take any text.
QByteArray pdfText(const QString& text) {
    // The FEFF prefix marks UTF-16BE text; each code unit becomes four uppercase hex digits, e.g.
    // 'é' (U+00E9) becomes 00E9.
    QByteArray hex = "<FEFF";
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

// The PDF writer has no subject: add it with an incremental update that replaces the document
// information dictionary, the way any PDF editor amends a file.
QByteArray withSubject(const QByteArray& pdf, const QString& subject) {
    // The last trailer and the last startxref belong to the file's newest revision.
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startxrefAt = pdf.lastIndexOf("startxref");
    if (trailerAt < 0 || startxrefAt < trailerAt)
        throw ReportError("PDF without trailer");
    const QString trailer = QString::fromLatin1(pdf.mid(trailerAt, startxrefAt - trailerAt));
    const QString tail = QString::fromLatin1(pdf.mid(startxrefAt));
    // Size, Root, Info and the previous xref offset are read as text; if any one is missing, it
    // throws.
    const auto size = QRegularExpression(QStringLiteral("/Size (\\d+)")).match(trailer);
    const auto root = QRegularExpression(QStringLiteral("/Root (\\d+ \\d+ R)")).match(trailer);
    const auto info = QRegularExpression(QStringLiteral("/Info (\\d+) (\\d+) R")).match(trailer);
    const auto xref = QRegularExpression(QStringLiteral("startxref\\s+(\\d+)")).match(tail);
    if (!size.hasMatch() || !root.hasMatch() || !info.hasMatch() || !xref.hasMatch())
        throw ReportError("PDF trailer not understood");

    // The old dictionary's entries are kept; the subject goes in before its closing brackets.
    const QByteArray objectStart = info.captured(1).toLatin1() + ' ' + info.captured(2).toLatin1() + " obj";
    // The information object is found by its "N G obj" header at the start of a line.
    const qsizetype objAt = pdf.indexOf(QByteArray("\n" + objectStart));
    const qsizetype dictStart = objAt < 0 ? -1 : pdf.indexOf("<<", objAt);
    const qsizetype endAt = objAt < 0 ? -1 : pdf.indexOf("endobj", objAt);
    // The dictionary runs from the first << after the header to the last >> before endobj, so
    // nested dictionaries stay inside `entries`.
    const qsizetype dictEnd = endAt < 0 ? -1 : pdf.lastIndexOf(">>", endAt);
    if (dictStart < 0 || dictEnd < dictStart)
        throw ReportError("PDF information dictionary not found");
    const QByteArray entries = pdf.mid(dictStart + 2, dictEnd - dictStart - 2);

    QByteArray out = pdf;
    if (!out.endsWith('\n'))
        out += '\n';
    // The byte offset where the new object starts, which the xref entry must give.
    const qsizetype offset = out.size();
    // The object keeps its number and generation, so readers take this copy over the old one.
    out += objectStart + "\n<<" + entries + "/Subject " + pdfText(subject) + "\n>>\nendobj\n";
    const qsizetype xrefAt = out.size();
    // A one-entry xref section for that object: a 10-digit offset, a 5-digit generation, and "n"
    // for in use.
    out += "xref\n" + info.captured(1).toLatin1() + " 1\n" +
           QByteArray::number(offset).rightJustified(10, '0') + ' ' +
           info.captured(2).toLatin1().rightJustified(5, '0') + " n \n";
    // The Size stays the same because no object number is added; Prev points at the old xref so
    // that readers still find every other object.
    out += "trailer\n<<\n/Size " + size.captured(1).toLatin1() + "\n/Info " + info.captured(1).toLatin1() +
           ' ' + info.captured(2).toLatin1() + " R\n/Root " + root.captured(1).toLatin1() + "\n/Prev " +
           xref.captured(1).toLatin1() + "\n>>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return out;
}

} // namespace

void renderPage(QPainter& painter, const PreparedPage& page, double dotsPerMm) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const DrawOp& op : page.ops)
        drawOp(painter, op, dotsPerMm);
    painter.restore();
}

void render(const std::vector<PreparedPage>& pages, QPagedPaintDevice& device) {
    if (pages.empty())
        throw ReportError("nothing to print");
    // The device takes the first page's paper before painting starts; later pages change it only
    // when their layout differs.
    if (!device.setPageLayout(layoutOf(pages.front())))
        throw ReportError("the device refuses the paper");
    QPainter painter;
    if (!painter.begin(&device))
        throw ReportError("the device cannot be painted on");
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            // A printer takes a new paper only between jobs; pages of one description share theirs.
            if (!layoutOf(pages[i]).isEquivalentTo(layoutOf(pages[i - 1])))
                device.setPageLayout(layoutOf(pages[i]));
            if (!device.newPage())
                throw ReportError("the device refuses a new page");
        }
        // Dots per mm from the device's logical resolution: 1200 dpi gives about 47.24.
        renderPage(painter, pages[i], device.logicalDpiX() / 25.4);
    }
    if (!painter.end())
        throw ReportError("the device failed to finish the document");
}

QImage renderImage(const PreparedPage& page, double dpi) {
    const double k = dpi / 25.4;
    // Pixel size from the paper's millimetres; A4 at 96 dpi gives 794×1123.
    QImage image(qRound(page.paperSize.width() * k), qRound(page.paperSize.height() * k),
                 QImage::Format_RGB32);
    // Stores the resolution, so fonts bound to the image measure at `dpi`.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A white background, because a newly made QImage holds uninitialised pixels.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderPage(painter, page, k);
    painter.end();
    return image;
}

QByteArray pdfDocument(const std::vector<PreparedPage>& pages, const PdfInfo& info) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // The same 1200 dpi the layout measured text at.
        writer.setResolution(1200);
        writer.setTitle(info.title);
        writer.setCreator(info.creator);
        render(pages, writer);
    }
    // Without a subject, the writer's bytes are returned unchanged.
    return info.subject.isEmpty() ? bytes : withSubject(bytes, info.subject);
}

void writePdf(const std::vector<PreparedPage>& pages, const QString& path, const PdfInfo& info) {
    const QByteArray bytes = pdfDocument(pages, info);
    try {
        AtomicFile::write(path, bytes);
    } catch (const StorageError& e) {
        // Storage failures are rethrown as ReportError, so callers catch a single type.
        throw ReportError(e.what());
    }
}

} // namespace report
