/*
 * Turns a page description into prepared pages of positioned drawing operations. prepare() walks
 * each page: a page without bands becomes one sheet of its own objects, while a page with bands
 * goes through flowBands(). flowBands() stacks the bands down the printable area and opens a fresh
 * sheet, with the page's objects drawn on it again, whenever a band does not fit. A data band that
 * overflows is cut by breakPoint() between text lines and placed slice by slice through
 * placeSlice(). Each object becomes a DrawOp through opFor(), and text boxes are broken into lines
 * by layText() and wrap(), measured on one fixed 1200 dpi image.
 */
#include "report/ReportLayout.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// Text is measured at a high resolution, where hinting no longer bends the advances, so the lines
// broken here are the lines every device prints.
constexpr double measureDpi = 1200;
// Millimetres per measuring dot: 25.4 / 1200 ≈ 0.0212, so an advance of 600 dots is 12.7 mm.
constexpr double mmPerDot = 25.4 / measureDpi;
// Tolerance for comparing millimetre positions, so that rounding in sums such as cursor + height
// does not push a band or line over an edge it only touches.
constexpr double epsilon = 1e-6;

// One shared 1x1 image whose resolution is set to measureDpi, so fonts and layouts bound to it
// measure in 1200 dpi dots; it is built on the first call and reused afterwards.
const QImage& measureDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // QImage keeps its resolution in dots per metre: 1200 / 0.0254 ≈ 47244.09, rounded to
        // 47244.
        const int dotsPerMeter = static_cast<int>(std::lround(measureDpi / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

// A font resolved against the measuring device, with its vertical sizes converted to millimetres
// once so that layText and breakPoint can reuse them.
struct Metrics {
    QFont font;
    QFontMetricsF metrics;
    double ascent, height, lineSpacing; // mm

    // Members initialise in declaration order, so font exists before metrics is built from it;
    // e.g. an ascent of 200 dots becomes 200 × 0.0212 ≈ 4.23 mm.
    explicit Metrics(const FontSpec& style)
        : font(fontFor(style), &measureDevice())
        , metrics(font, &measureDevice())
        , ascent(metrics.ascent() * mmPerDot)
        , height(metrics.height() * mmPerDot)
        , lineSpacing(metrics.lineSpacing() * mmPerDot) {}

    // The full advance in mm, which layText aligns with, so it stays unclipped even when the line
    // overflows the box.
    double width(const QString& text) const { return metrics.horizontalAdvance(text) * mmPerDot; }
};

// Word-wraps one paragraph into lines no wider than `width` (mm); a word wider than the box is
// broken inside.
QStringList wrap(const QString& paragraph, const Metrics& m, double width) {
    // An empty paragraph still gives one empty line, so a blank line in the text keeps its
    // vertical space.
    if (paragraph.isEmpty())
        return {QString()};
    QTextLayout layout(paragraph, m.font, &measureDevice());
    QTextOption option;
    // Breaks at spaces where it can and inside a word otherwise, so a word longer than the box is
    // split instead of running past it.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The box width goes back to dots, the unit the layout measures in; e.g. 50 mm / 0.0212 ≈
        // 2362 dots.
        line.setLineWidth(width / mmPerDot);
        QString text = paragraph.mid(line.textStart(), line.textLength());
        // Spaces left at a break are dropped, so right and centre alignment measure only the
        // visible text.
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        lines << text;
    }
    layout.endLayout();
    return lines;
}

// The text box's lines, positioned inside a box whose top-left corner is `origin`. Lines that end
// below the box are left out; a box always keeps its first line, clipped if need be.
std::vector<TextLine> layText(const TextBox& box, QPointF origin) {
    const Metrics m(box.font);
    // A pitch of 0 or less falls back to the font's line spacing.
    const double pitch = box.linePitch > 0 ? box.linePitch : m.lineSpacing;
    // Padding narrows the box only horizontally and on both sides; wrapping and alignment both use
    // this narrowed rect.
    const QRectF rect = QRectF(origin, box.rect.size()).adjusted(box.padding, 0, -box.padding, 0);

    QStringList texts;
    for (const QString& paragraph : box.lines()) {
        if (box.wordWrap)
            texts << wrap(paragraph, m, rect.width());
        else
            texts << paragraph;
    }
    // A box with no text lines gives no lines.
    if (texts.isEmpty())
        return {};

    // The block runs from the top of the first line to the bottom of the last: the pitches between
    // lines plus one font height. For example, 3 lines with a 5 mm pitch and a 4 mm height give 14
    // mm.
    const double blockHeight = (texts.size() - 1) * pitch + m.height;
    double top = rect.top();
    // When the block is taller than the box the offset is negative, so the block starts above the
    // box's top; the renderer's clip trims it.
    if (box.vAlign == VAlign::Center)
        top += (rect.height() - blockHeight) / 2;
    else if (box.vAlign == VAlign::Bottom)
        top += rect.height() - blockHeight;

    std::vector<TextLine> lines;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const double lineTop = top + static_cast<double>(i) * pitch;
        // The first line is kept whatever its height. After it, the first line whose bottom passes
        // the box's bottom ends the loop, and every line after it is dropped too.
        if (i > 0 && lineTop + m.height > rect.bottom() + epsilon)
            break;
        TextLine line;
        line.text = texts[i];
        line.width = m.width(line.text);
        line.top = lineTop;
        // Alignment uses the full advance, so a centred line wider than the box starts left of it;
        // e.g. 60 mm centred in 50 mm gives x = left − 5.
        double x = rect.left();
        if (box.hAlign == HAlign::Center)
            x += (rect.width() - line.width) / 2;
        else if (box.hAlign == HAlign::Right)
            x += rect.width() - line.width;
        // The baseline lies one ascent below the line's top.
        line.baseline = QPointF(x, lineTop + m.ascent);
        lines.push_back(std::move(line));
    }
    return lines;
}

// The operations of one object whose coordinates are relative to `origin`.
DrawOp opFor(const ReportObject& object, QPointF origin) {
    DrawOp op;
    op.name = object.name();
    // The kind follows the dynamic type. Any other object gives an op of the default Rect kind,
    // with an empty rect and invalid colours, so it draws nothing.
    if (auto* text = dynamic_cast<const TextBox*>(&object)) {
        op.kind = DrawOp::Kind::Text;
        op.rect = text->rect.translated(origin);
        op.fill = text->fill;
        op.color = text->color;
        op.font = text->font;
        op.hAlign = text->hAlign;
        op.vAlign = text->vAlign;
        op.wordWrap = text->wordWrap;
        // Lines are positioned from the translated rect, so they are already in paper millimetres.
        op.lines = layText(*text, op.rect.topLeft());
    } else if (auto* rect = dynamic_cast<const RectBox*>(&object)) {
        op.kind = DrawOp::Kind::Rect;
        op.rect = rect->rect.translated(origin);
        op.fill = rect->fill;
        op.color = rect->outline;
    } else if (auto* line = dynamic_cast<const LineObject*>(&object)) {
        op.kind = DrawOp::Kind::Line;
        op.line = line->line.translated(origin);
        op.color = line->color;
    } else if (auto* picture = dynamic_cast<const PictureBox*>(&object)) {
        op.kind = DrawOp::Kind::Picture;
        op.rect = picture->rect.translated(origin);
        op.picture = picture->picture;
        // Only a picture with pixels gets a fitted rect; a null picture leaves pictureRect empty,
        // and the renderer skips it.
        if (!op.picture.isNull())
            op.pictureRect = fitPicture(op.picture.size(), op.rect, picture->anchor);
    }
    return op;
}

// A fresh sheet holding the page's own objects, placed from the printable area's corner. flowBands
// calls it for every new sheet, so these objects repeat on each sheet.
PreparedPage blankPage(const Page& page) {
    PreparedPage out;
    out.name = page.name();
    out.pageSize = page.pageSize;
    out.orientation = page.orientation;
    out.paperSize = page.paperSize();
    const QPointF origin = page.printableArea().topLeft();
    for (const auto& object : page.objects())
        out.ops.push_back(opFor(*object, origin));
    return out;
}

// The part of a band between `from` and `to` (mm from the band's top), drawn with the band's top at
// `bandTop` on the paper. Text lines go whole to the part that holds them.
void placeSlice(const Band& band, double from, double to, double bandTop, double left, PreparedPage& page) {
    // Objects are placed relative to the band's top, which lies above the cursor for later slices;
    // callers pass cursor − offset so that `from` lands at the cursor.
    const QPointF origin(left, bandTop);
    const double sliceTop = bandTop + from;
    const double sliceBottom = bandTop + to;
    for (const auto& object : band.objects()) {
        DrawOp op = opFor(*object, origin);
        // A line goes only to the slice holding its upper end, tested with the same half-open
        // range as text lines.
        if (op.kind == DrawOp::Kind::Line) {
            const double top = std::min(op.line.y1(), op.line.y2());
            if (top < sliceTop - epsilon || top >= sliceBottom - epsilon)
                continue;
        } else {
            const QRectF clipped =
                op.rect.intersected(QRectF(op.rect.left(), sliceTop, op.rect.width(), to - from));
            // An object outside the slice is skipped. A zero-height object has no overlap with any
            // slice, so it is placed only in the slice starting at the band's top.
            if (clipped.height() <= epsilon && !(op.rect.height() <= epsilon && from <= epsilon))
                continue;
            if (op.kind == DrawOp::Kind::Picture && (op.rect.top() < sliceTop - epsilon))
                continue; // a picture prints once, in the part where it starts
            if (op.kind == DrawOp::Kind::Text) {
                // A text line belongs to the slice that holds its top, so it is drawn exactly
                // once; breakPoint makes sure its bottom fits in that slice too.
                std::erase_if(op.lines, [&](const TextLine& line) {
                    return line.top < sliceTop - epsilon || line.top >= sliceBottom - epsilon;
                });
                // Only text and rectangles are clipped; pictures keep their full box.
                op.rect = clipped;
            } else if (op.kind == DrawOp::Kind::Rect) {
                op.rect = clipped;
            }
        }
        page.ops.push_back(std::move(op));
    }
}

// The lowest point at or above `limit` (mm from the band's top) where the band can be cut without
// cutting a text line in two.
double breakPoint(const Band& band, double limit) {
    // Moves the cut up to the top of any text line it crosses, then scans every box again, since
    // raising the cut for one box can make it cross a line in another. Example: limit 100, a line
    // in box A spans 97–102, so the cut moves to 97. A line in box B spans 95–99, so it moves to
    // 95. The next pass finds nothing and returns 95.
    double cut = limit;
    bool moved = true;
    while (moved) {
        moved = false;
        for (const auto& object : band.objects()) {
            auto* text = dynamic_cast<const TextBox*>(object.get());
            if (!text)
                continue;
            const Metrics m(text->font);
            // Lines are laid out at the box's own position in the band, so their tops are in band
            // millimetres, like `cut`.
            for (const TextLine& line : layText(*text, text->rect.topLeft())) {
                // A line that only touches the cut, at its top or its bottom, does not move it.
                if (line.top < cut - epsilon && line.top + m.height > cut + epsilon) {
                    cut = line.top;
                    moved = true;
                }
            }
        }
    }
    return cut;
}

// Opens the first sheet with the page's objects, then lays the bands from top to bottom, with
// `cursor` as the next free millimetre on the paper.
void flowBands(const Page& page, std::vector<PreparedPage>& out) {
    const QRectF area = page.printableArea();
    out.push_back(blankPage(page));
    double cursor = area.top();
    auto newPage = [&] {
        out.push_back(blankPage(page));
        cursor = area.top();
    };

    for (const auto& band : page.bands()) {
        // A negative height counts as zero.
        const double height = std::max(0.0, band->height);
        if (band->kind() != Band::Kind::Data) {
            // Title and footer bands are never split. One that does not fit moves whole to a new
            // sheet; when the cursor is already at the top it is placed anyway and may run past
            // the bottom.
            if (cursor + height > area.bottom() + epsilon && cursor > area.top() + epsilon)
                newPage();
            placeSlice(*band, 0, height, cursor, area.left(), out.back());
            cursor += height;
            continue;
        }
        double offset = 0;
        for (;;) {
            const double room = area.bottom() - cursor;
            // The rest of the data band fits, so place it and go on with the next band.
            if (height - offset <= room + epsilon) {
                placeSlice(*band, offset, height, cursor - offset, area.left(), out.back());
                cursor += height - offset;
                break;
            }
            // Otherwise cut at the lowest point within the room that splits no text line.
            double cut = breakPoint(*band, offset + room);
            // The cut makes no progress. A sheet that already holds something is left for a fresh
            // one; on an empty sheet, a line taller than the whole area is cut at the bottom.
            if (cut <= offset + epsilon) {
                if (cursor > area.top() + epsilon) {
                    newPage();
                    continue;
                }
                cut = offset + room; // a single line taller than a whole page: cut it, never loop
            }
            // Places band millimetres offset..cut here, then goes on from `cut` on a new sheet.
            // For example, with offset 0, room 150 and cut 148, the slice 0–148 prints here and
            // the next sheet starts at band millimetre 148.
            placeSlice(*band, offset, cut, cursor - offset, area.left(), out.back());
            offset = cut;
            newPage();
        }
    }
}

} // namespace

// The point size stays fractional; the family is only a request, and the font system may
// substitute another.
QFont fontFor(const FontSpec& style) {
    QFont font(style.family);
    font.setPointSizeF(style.pointSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return font;
}

// Scales the picture to the largest size that fits the box with its proportions kept; an empty
// picture or box gives a null rect. For example, a 400×200 picture in a 50×50 mm box becomes 50×25
// mm. It sits 12.5 mm down when centred, or flush with the box's corner with TopLeft.
QRectF fitPicture(QSizeF picture, const QRectF& box, PictureBox::Anchor anchor) {
    if (picture.isEmpty() || box.isEmpty())
        return {};
    const QSizeF fitted = picture.scaled(box.size(), Qt::KeepAspectRatio);
    if (anchor == PictureBox::Anchor::TopLeft)
        return QRectF(box.topLeft(), fitted);
    return QRectF(box.left() + (box.width() - fitted.width()) / 2,
                  box.top() + (box.height() - fitted.height()) / 2, fitted.width(), fitted.height());
}

// Pages come out in description order; a description with no pages gives nothing and throws.
std::vector<PreparedPage> prepare(const Report& report) {
    std::vector<PreparedPage> pages;
    for (const auto& page : report.pages()) {
        if (page->bands().empty())
            pages.push_back(blankPage(*page));
        else
            flowBands(*page, pages);
    }
    if (pages.empty())
        throw ReportError(QStringLiteral("%1: nothing to print").arg(report.name()).toStdString());
    return pages;
}

// The pointers point into ops and stay valid only while this page's ops vector is left unchanged.
std::vector<const DrawOp*> PreparedPage::find(const QString& objectName) const {
    std::vector<const DrawOp*> found;
    for (const DrawOp& op : ops)
        if (op.name == objectName)
            found.push_back(&op);
    return found;
}

} // namespace report
