/*
 * Builds and fills the list printout's page. layout makes one A4 landscape page with three bands:
 * a title, a data band holding one text box for every line, and a footer. fill finds those boxes
 * and the data band by the names layout gave them, so it needs a description from layout.
 */
#include "print/SummaryListSheet.h"

#include "archive/Formats.h"

namespace SummaryListSheet {

using namespace report;

namespace {

const QColor slateGray(0x70, 0x80, 0x90);

// Gives a heading the shared look: bold Verdana, white on slate gray, centred both ways. The title
// and the footer differ only in size and place.
TextBox& heading(Band& band, const QString& name, QRectF rect, double points) {
    TextBox& box = band.addText(name, rect);
    box.font = FontSpec{QStringLiteral("Verdana"), points, true};
    box.color = Qt::white;
    box.fill = slateGray;
    box.hAlign = HAlign::Center;
    box.vAlign = VAlign::Center;
    return box;
}

} // namespace

std::unique_ptr<Report> layout(const QString& reportName) {
    auto list = std::make_unique<Report>(reportName);
    Page& page = list->addPage(QStringLiteral("Page1"));
    page.pageSize = QPageSize(QPageSize::A4);
    page.setOrientation(QPageLayout::Landscape);
    page.margins = QMarginsF(10, 10, 10, 10);

    Band& title = page.addBand(QStringLiteral("ReportTitle"), Band::Kind::Title, 8);
    heading(title, QStringLiteral("txtTitolo"), QRectF(2, 1, 273, 5), 9);

    // With no lines yet, the data band is only as tall as the room below the lines; fill grows it.
    Band& data = page.addBand(QStringLiteral("MasterData"), Band::Kind::Data, unitsToMm(unitsBelowLines));
    TextBox& lines = data.addText(QStringLiteral("txtRiepilogo"), QRectF(3, 0, 273, 0));
    lines.font = FontSpec{QStringLiteral("Courier New"), 8, false};
    lines.color = Qt::black;
    lines.hAlign = HAlign::Left;
    // Wrapping is off so that each list line prints as exactly one line, which keeps fill's height
    // equal to line count times pitch.
    lines.wordWrap = false;
    // The lines sit exactly one line height apart, so the band's height is the lines' height.
    lines.linePitch = unitsToMm(unitsPerLine);

    Band& footer = page.addBand(QStringLiteral("Footer"), Band::Kind::Footer, 8);
    heading(footer, QStringLiteral("txtPagina"), QRectF(3, 2, 272, 5), 8);
    return list;
}

QString printedText(const QDateTime& printedAt) {
    return QString(QStringLiteral("Stampa eseguita in data ") + Formats::date(printedAt.date()) +
                   QStringLiteral(" alle ore ") + printedAt.time().toString(QStringLiteral("HH:mm:ss")));
}

void fill(Report& page, const QString& title, const QStringList& lines, const QDateTime& printedAt) {
    page.text(QStringLiteral("txtTitolo")).setText(title);
    page.text(QStringLiteral("txtPagina")).setText(printedText(printedAt));
    TextBox& box = page.text(QStringLiteral("txtRiepilogo"));
    box.clearLines();
    for (const QString& line : lines)
        box.appendLine(line);
    // For example, 10 lines give unitsToMm(128.22), and an empty list gives height 0.
    const double height = unitsToMm(static_cast<double>(lines.size()) * unitsPerLine);
    box.setHeight(height);
    // With no lines, the band gets back the height layout gave it.
    page.band(QStringLiteral("MasterData")).setHeight(height + unitsToMm(unitsBelowLines));
}

} // namespace SummaryListSheet
