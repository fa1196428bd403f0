/*
 * Checks the landscape summary list. SummaryListSheet::layout builds the report, fill adds a
 * title, the list lines and a print time, and report::prepare splits it into pages. Band heights
 * are compared in report units after converting them from millimetres with units(). The lines are
 * then read back from the prepared pages to check pagination, order and the bottom margin.
 */
#include "print/SummaryListSheet.h"
#include "report/ReportLayout.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A fixed moment, so the footer's date and time text can be compared exactly.
const QDateTime printedAt(QDate(2024, 3, 12), QTime(9, 30, 5));

// Divides by report::mmPerUnit, turning the millimetres that band() and rect report into the units
// the expected heights are written in.
double units(double mm) {
    return mm / report::mmPerUnit;
}

std::unique_ptr<report::Report> listOf(const QStringList& lines) {
    auto page = SummaryListSheet::layout(SummaryListSheet::defaultReportName);
    SummaryListSheet::fill(*page, QStringLiteral("Riepilogo di prova"), lines, printedAt);
    return page;
}

// arg(i, -10) pads the number on the right to ten characters, so every line has the same width,
// e.g. "Scheda n. 7" plus nine spaces, then "  Data: 01/02/2024".
QStringList numbered(int n) {
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("Scheda n. %1").arg(i, -10) + QStringLiteral("  Data: 01/02/2024");
    return lines;
}

} // namespace

// The band is 10 units plus 12.822 units per line: 0 lines give 10, 1 line gives 22.822, and 3
// lines give 10 + 3 × 12.822 = 48.466. The text box takes the whole band except those 10 units and
// holds one entry per line.
TEST(SummaryPrintTest, TheDataBandIsTenUnitsPlusALineHeightPerLine) {
    struct Case {
        int lines;
        double band;
    };
    for (const Case c : {Case{0, 10}, Case{1, 22.822}, Case{3, 48.466}}) {
        const auto page = listOf(numbered(c.lines));
        EXPECT_NEAR(units(page->band(QStringLiteral("MasterData")).height), c.band, 1e-9) << c.lines;
        EXPECT_NEAR(units(page->text(QStringLiteral("txtRiepilogo")).rect.height()), c.band - 10, 1e-9);
        EXPECT_EQ(page->text(QStringLiteral("txtRiepilogo")).lines().size(), c.lines);
    }
    const auto page = listOf({});
    EXPECT_EQ(page->pages().front()->orientation, QPageLayout::Landscape);
    EXPECT_EQ(page->pages().front()->paperSize(), QSizeF(297, 210));
    EXPECT_EQ(page->text(QStringLiteral("txtTitolo")).text(), QStringLiteral("Riepilogo di prova"));
    EXPECT_EQ(page->text(QStringLiteral("txtPagina")).text(),
              QStringLiteral("Stampa eseguita in data 12/03/2024 alle ore 09:30:05"));

    // An empty list still prints the title and the footer, on one page.
    const auto pages = report::prepare(*page);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].find(QStringLiteral("txtTitolo")).size(), 1u);
    EXPECT_EQ(pages[0].find(QStringLiteral("txtPagina")).size(), 1u);
}

// 150 equal lines need three pages. The title must appear on page 0 only and the footer on page 2
// only. Every line's bottom, its top plus one line height, must stay within 200 mm.
TEST(SummaryPrintTest, ALongListRunsOverThreePagesWithTitleFirstAndFooterLast) {
    QStringList lines = numbered(150);
    lines[5] = QString(400, QLatin1Char('W')); // far wider than the box: one line, never wrapped
    const auto pages = report::prepare(*listOf(lines));
    ASSERT_EQ(pages.size(), 3u);

    QStringList printed;
    double lastLineBottom = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        EXPECT_EQ(pages[p].find(QStringLiteral("txtTitolo")).size(), p == 0 ? 1u : 0u) << p;
        EXPECT_EQ(pages[p].find(QStringLiteral("txtPagina")).size(), p == 2 ? 1u : 0u) << p;
        for (const report::DrawOp* op : pages[p].find(QStringLiteral("txtRiepilogo"))) {
            for (const report::TextLine& line : op->lines) {
                printed << line.text;
                // 200 mm is the 210 mm height of the landscape paper less 10 mm.
                EXPECT_LE(line.top + report::unitsToMm(SummaryListSheet::unitsPerLine), 200 + 1e-6)
                    << "a line runs into the bottom margin on page " << p;
                lastLineBottom = line.top + report::unitsToMm(SummaryListSheet::unitsPerLine);
            }
        }
    }
    EXPECT_EQ(printed, lines); // every line once, in order
    const report::DrawOp* footer = pages[2].find(QStringLiteral("txtPagina")).front();
    // The footer starts below the last printed line, and on page 0 the list starts below the
    // title.
    EXPECT_GE(footer->rect.top(), lastLineBottom);
    EXPECT_GE(pages[0].find(QStringLiteral("txtRiepilogo")).front()->rect.top(),
              pages[0].find(QStringLiteral("txtTitolo")).front()->rect.bottom());
}
