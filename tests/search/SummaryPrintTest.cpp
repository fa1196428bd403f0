/*
 * Checks the summary-list print: the report that SummaryListPrint lays out for a list of text
 * lines, how report::prepare splits it into pages, and the Stampa buttons of the two work-order
 * windows. The layout tests build a report with listOf and read band heights, texts and drawn
 * lines page by page. The window tests install a PrintHook that records each job's name and paints
 * the job into a PDF, whose text pdfText reads back. The hook is cleared when the PrintHook is
 * destroyed, so it must outlive the clicks it watches.
 */
#include "SearchFixture.h"

#include "platform/PrintSeam.h"
#include "print/SummaryListPrint.h"
#include "report/ReportLayout.h"
#include "support/PdfOutput.h"
#include "ui/SummaryList.h"
#include "workorders/TfrmDaSaldare.h"
#include "workorders/TfrmTrovaInterventi.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>

namespace {

// A fixed print time, so the footer's date and hour text can be compared exactly.
const QDateTime printedAt(QDate(2024, 3, 12), QTime(9, 30, 5));

// Report sizes come in millimetres; dividing by report::mmPerUnit turns them back into report
// units.
double units(double mm) {
    return mm / report::mmPerUnit;
}

// Lays out the default summary report and fills it with the given lines under a fixed title and
// print time; the caller owns the returned report.
std::unique_ptr<report::Report> listOf(const QStringList& lines) {
    auto page = SummaryListPrint::layout(SummaryListPrint::defaultReportName);
    SummaryListPrint::fill(*page, QStringLiteral("Riepilogo di prova"), lines, printedAt);
    return page;
}

// Each line is "Scheda n. " and the number, padded on the right to ten columns by the negative
// field width, then the date part: i = 1 gives "1" followed by nine blanks before "  Data:
// 01/02/2024".
QStringList numbered(int n) {
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("Scheda n. %1").arg(i, -10) + QStringLiteral("  Data: 01/02/2024");
    return lines;
}

// Stands for the print dialog and the printer; paints the job into a PDF when asked.
struct PrintHook {
    // The name of every job handed to the hook, in order, including jobs that then fail.
    std::vector<QString> names;
    QString pdf;
    // When set, each job throws PrintError, as a machine without a printer would.
    bool noPrinter = false;

    PrintHook() {
        // The name is recorded before the failure check, so a failed job is still counted; with no
        // pdf path the job is accepted but nothing is painted.
        PrintSeam::setPrintHook([this](const PrintSeam::Job& job) {
            names.push_back(job.name);
            if (noPrinter)
                throw PrintSeam::PrintError("no printer installed");
            if (!pdf.isEmpty())
                paintToPdf(job, pdf);
            return PrintSeam::Result::Printed;
        });
    }
    // Clearing the hook keeps later tests from calling into this destroyed object.
    ~PrintHook() { PrintSeam::setPrintHook({}); }
};

} // namespace

// The band grows by 12.822 units per line on top of a fixed 10: one line gives 22.822, three give
// 10 + 3 × 12.822 = 48.466. The text box takes the band's height less those 10 units.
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
    // A4 in millimetres, turned on its side.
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

// 150 lines must fill exactly three pages, with the title only on the first page, the footer only
// on the last, and every line drawn once, in order.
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
                // A line ends one line height below its top; on the 210 mm-high page, 200 mm is
                // the limit the message calls the bottom margin.
                EXPECT_LE(line.top + report::unitsToMm(SummaryListPrint::unitsPerLine), 200 + 1e-6)
                    << "a line runs into the bottom margin on page " << p;
                lastLineBottom = line.top + report::unitsToMm(SummaryListPrint::unitsPerLine);
            }
        }
    }
    EXPECT_EQ(printed, lines); // every line once, in order
    const report::DrawOp* footer = pages[2].find(QStringLiteral("txtPagina")).front();
    // The footer starts no higher than where the last list line ends, so the two never overlap.
    EXPECT_GE(footer->rect.top(), lastLineBottom);
    EXPECT_GE(pages[0].find(QStringLiteral("txtRiepilogo")).front()->rect.top(),
              pages[0].find(QStringLiteral("txtTitolo")).front()->rect.bottom());
}

// Sheet 101 is unpaid and 102 is paid. After Cerca, the search window prints both under its own
// title, while the unpaid-accounts window prints only 101. Both jobs paint into the same PDF path,
// so the second read sees only the second job.
TEST_F(SearchTest, StampaPrintsTheListAsShownUnderTheWindowsTitle) {
    writeSheets({{.num = QStringLiteral("101"), .cliente = QStringLiteral("ROSSI MARIO"), .pagato = false},
                 {.num = QStringLiteral("102"), .cliente = QStringLiteral("BIANCHI"), .pagato = true}});
    QTemporaryDir out;
    PrintHook printer;
    printer.pdf = out.filePath(QStringLiteral("lista.pdf"));

    TfrmTrovaInterventi search(owner.get());
    search.show();
    QTest::mouseClick(search.btnCerca, Qt::LeftButton);
    QTest::mouseClick(search.btnStampa, Qt::LeftButton);
    // Exactly one job, named after the window: clicking Cerca prints nothing.
    ASSERT_EQ(printer.names, std::vector<QString>{QStringLiteral("Riepilogo dati")});
    const QString text = pdfText(printer.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Riepilogo schede interventi in archivio")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Scheda n. 101"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Cliente: ROSSI MARIO"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Scheda n. 102"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data 12/03/2024 alle ore 09:30:05")));

    TfrmDaSaldare unpaid(owner.get());
    unpaid.show();
    QTest::mouseClick(unpaid.btnStampa, Qt::LeftButton);
    ASSERT_EQ(printer.names.size(), 2u);
    EXPECT_EQ(printer.names[1], QStringLiteral("Riepilogo conti non saldati"));
    const QString owed = pdfText(printer.pdf);
    EXPECT_TRUE(owed.contains(QStringLiteral("Riepilogo conti non saldati")));
    EXPECT_TRUE(owed.contains(QStringLiteral("Scheda n. 101")));
    EXPECT_FALSE(owed.contains(QStringLiteral("Scheda n. 102")));
    // Neither print put a message in front of the user.
    EXPECT_TRUE(ui.messages.empty());
}

// With no printer, the PrintError reaches the window as a single warning with this text, and the
// window stays open.
TEST_F(SearchTest, APrintThatFailsIsToldOnce) {
    PrintHook printer;
    printer.noPrinter = true;
    TfrmDaSaldare unpaid(owner.get());
    unpaid.show();
    QTest::mouseClick(unpaid.btnStampa, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Attenzione: la stampa non è andata a buon fine."));
    EXPECT_TRUE(unpaid.isVisible());
}
