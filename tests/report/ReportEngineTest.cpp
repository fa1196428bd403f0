/*
 * Exercises the report engine directly, without a sheet. listReport builds a landscape list with
 * title, data and footer bands, where the data band's height is set from its line count. The tests
 * check how prepare() flows bands across pages and splits long lists between lines, how text boxes
 * pad and clip, how pages rasterise, how PDFs carry their metadata, and how print jobs pass
 * through PrintSeam. Model finders must throw ReportError for missing or mistyped names. The print
 * test installs a hook on PrintSeam and clears it after the call.
 */
#include "platform/PrintSeam.h"
#include "report/ReportLayout.h"
#include "report/ReportOutput.h"
#include "report/ReportRenderer.h"
#include "support/PdfOutput.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

namespace {

// Height of one list line in report units; unitsToMm converts to millimetres. A band of n lines is
// n * 12.822 + 10 units tall, so three lines give 48.466.
constexpr double lineUnits = 12.822;

// A landscape list page with a title band, a data band of run-time height and a footer band, as the
// summary lists print.
std::unique_ptr<Report> listReport(int lines) {
    auto r = std::make_unique<Report>(QStringLiteral("Riepilogo dati"));
    Page& page = r->addPage(QStringLiteral("Page1"));
    page.setOrientation(QPageLayout::Landscape);
    Band& title = page.addBand(QStringLiteral("ReportTitle"), Band::Kind::Title, 8);
    TextBox& t = title.addText(QStringLiteral("txtTitolo"), QRectF(2, 1, 273, 5));
    t.font = {QStringLiteral("Verdana"), 9, true, false};
    t.color = Qt::white;
    t.fill = QColor(0x70, 0x80, 0x90);
    t.hAlign = HAlign::Center;
    // Created with height 0; its real height is set at the end, once the line count is known.
    Band& data = page.addBand(QStringLiteral("MasterData"), Band::Kind::Data, 0);
    TextBox& list = data.addText(QStringLiteral("txtRiepilogo"), QRectF(3, 0, 273, 0));
    list.font = {QStringLiteral("Courier New"), 8, false, false};
    Band& footer = page.addBand(QStringLiteral("Footer"), Band::Kind::Footer, 8);
    footer.addText(QStringLiteral("txtPagina"), QRectF(3, 2, 272, 5));

    r->text(QStringLiteral("txtTitolo")).setText(QStringLiteral("Riepilogo clienti in archivio"));
    r->text(QStringLiteral("txtPagina"))
        .setText(QStringLiteral("Stampa eseguita in data 01/02/2025 alle ore 10:00:00"));
    TextBox& box = r->text(QStringLiteral("txtRiepilogo"));
    // The text is rebuilt line by line. Each line starts with a five-digit zero-padded number such
    // as 00007, so tests can check order by prefix.
    box.clearLines();
    for (int i = 1; i <= lines; ++i)
        box.appendLine(QStringLiteral("%1  ROSSI MARIO [cliente]").arg(i, 5, 10, QLatin1Char('0')));
    // The box is exactly as tall as its lines, and the band is 10 units taller. The band height is
    // read from the box after the box has its height.
    box.setHeight(unitsToMm(lines * lineUnits));
    r->band(QStringLiteral("MasterData")).setHeight(box.rect.height() + unitsToMm(10));
    return r;
}

// Gathers the lines of every txtRiepilogo op on a page, because a band split across pages yields
// one op per slice. The pointers stay valid only while pages lives.
std::vector<const TextLine*> listLines(const std::vector<PreparedPage>& pages, size_t page) {
    std::vector<const TextLine*> out;
    for (const DrawOp* op : pages[page].find(QStringLiteral("txtRiepilogo")))
        for (const TextLine& line : op->lines)
            out.push_back(&line);
    return out;
}

} // namespace

TEST(ReportBands, DataBandHeightFollowsItsLines) {
    struct Case {
        int lines;
        double units;
    };
    // Zero lines still leave the band its 10 units of padding.
    for (const Case c : {Case{0, 10}, Case{1, 22.822}, Case{3, 48.466}}) {
        SCOPED_TRACE(c.lines);
        const auto r = listReport(c.lines);
        EXPECT_NEAR(r->band(QStringLiteral("MasterData")).height, unitsToMm(c.units), 1e-9);
        const auto pages = prepare(*r);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(listLines(pages, 0).size(), static_cast<size_t>(c.lines));
        // The footer follows the data band directly: title 8 mm, then the band, then 2 mm into the footer.
        const DrawOp* footer = pages[0].find(QStringLiteral("txtPagina")).front();
        // The leading 10 is the page margin.
        EXPECT_NEAR(footer->rect.top(), 10 + 8 + unitsToMm(c.units) + 2, 1e-9);
    }
}

// 120 lines of 12.822 units cannot fit on one landscape page, so the list continues over two more.
// The title band prints only on the first page and the footer band only after the data ends.
TEST(ReportBands, LongListSplitsBetweenLinesOverThreePages) {
    const int count = 120;
    const auto pages = prepare(*listReport(count));
    ASSERT_EQ(pages.size(), 3u);
    for (const PreparedPage& page : pages) {
        EXPECT_EQ(page.orientation, QPageLayout::Landscape);
        EXPECT_NEAR(page.paperSize.width(), 297, 0.01);
    }
    EXPECT_EQ(pages[0].find(QStringLiteral("txtTitolo")).size(), 1u);
    EXPECT_TRUE(pages[1].find(QStringLiteral("txtTitolo")).empty());
    EXPECT_TRUE(pages[2].find(QStringLiteral("txtTitolo")).empty());
    EXPECT_TRUE(pages[0].find(QStringLiteral("txtPagina")).empty());
    EXPECT_TRUE(pages[1].find(QStringLiteral("txtPagina")).empty());
    ASSERT_EQ(pages[2].find(QStringLiteral("txtPagina")).size(), 1u);

    // Every line once, in order, each whole inside the printable area of its page.
    int expected = 1;
    double lastBottom = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        const auto lines = listLines(pages, p);
        EXPECT_FALSE(lines.empty());
        for (const TextLine* line : lines) {
            EXPECT_TRUE(line->text.startsWith(QStringLiteral("%1 ").arg(expected, 5, 10, QLatin1Char('0'))))
                << line->text.toStdString();
            ++expected;
            EXPECT_GE(line->top, 10 - 1e-9);
            // A landscape A4 page is 210 mm tall and loses a 10 mm margin, so no line may end
            // below 200 mm.
            EXPECT_LE(line->top + unitsToMm(lineUnits), 200 + 1e-6) << "line cut by the page end";
            lastBottom = line->top;
        }
        // The band's box on each page clips nothing: its slice holds its lines whole.
        for (const DrawOp* op : pages[p].find(QStringLiteral("txtRiepilogo")))
            for (const TextLine& line : op->lines)
                EXPECT_GE(op->rect.bottom() + 1e-6, line.top + 3.0);
    }
    EXPECT_EQ(expected, count + 1);
    // The footer must start below the top of the last list line.
    EXPECT_GT(pages[2].find(QStringLiteral("txtPagina")).front()->rect.top(), lastBottom);
}

// 400 X characters stay on one line, wider than the 273 mm box, instead of wrapping.
TEST(ReportBands, SingleLineBoxesClipAndNeverWrap) {
    const auto r = listReport(1);
    r->text(QStringLiteral("txtRiepilogo")).setText(QStringLiteral("X").repeated(400));
    const auto pages = prepare(*r);
    const auto lines = listLines(pages, 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_GT(lines[0]->width, 273);
}

// Padding keeps text off the box's left and right edges, whatever the alignment; the box itself (its
// fill and its clip) stays where it is.
TEST(ReportText, PaddingKeepsTextOffTheEdges) {
    struct Case {
        HAlign align;
        double padding;
    };
    const Case cases[] = {{HAlign::Left, 0}, {HAlign::Left, 1}, {HAlign::Right, 1.5}, {HAlign::Center, 2}};
    for (const Case& c : cases) {
        Report r(QStringLiteral("Prova"));
        TextBox& box =
            r.addPage(QStringLiteral("Page1")).addText(QStringLiteral("txtCaption"), QRectF(3, 24, 52, 6));
        box.fill = Qt::darkCyan;
        box.hAlign = c.align;
        box.padding = c.padding;
        box.setText(QStringLiteral("Cognome e nome:"));
        const auto pages = prepare(r);
        const DrawOp& op = *pages[0].find(QStringLiteral("txtCaption")).front();
        ASSERT_EQ(op.lines.size(), 1u);
        const TextLine& line = op.lines.front();
        // left and right are the gaps between the laid-out line and the box edges, measured from
        // the baseline start and the line width.
        const double left = line.baseline.x() - op.rect.left();
        const double right = op.rect.right() - (line.baseline.x() + line.width);
        // The box keeps its place (3 mm plus the 10 mm margin) and its width, whatever the
        // padding.
        EXPECT_NEAR(op.rect.left(), 13, 1e-9);
        EXPECT_NEAR(op.rect.width(), 52, 1e-9);
        if (c.align == HAlign::Left)
            EXPECT_NEAR(left, c.padding, 1e-9);
        else if (c.align == HAlign::Right)
            EXPECT_NEAR(right, c.padding, 1e-9);
        else
            EXPECT_NEAR(left, right, 1e-9);
    }
}

// What a box cuts off is not in the PDF at all: copying or searching the page finds only what shows.
TEST(ReportPdf, AValueCutByItsBoxKeepsOnlyWhatShowsInTheText) {
    Report r(QStringLiteral("prova"));
    Page& page = r.addPage(QStringLiteral("p"));
    const std::pair<const char*, HAlign> boxes[] = {
        {"Sx", HAlign::Left}, {"Centro", HAlign::Center}, {"Dx", HAlign::Right}};
    // Three 50 x 5 mm boxes, 10 mm apart. Each value is marked at both ends and is far longer than
    // its box.
    double top = 10;
    for (const auto& [name, align] : boxes) {
        TextBox& box = page.addText(QLatin1StringView(name), QRectF(20, top, 50, 5));
        box.font = {QStringLiteral("Arial"), 10, true, false};
        box.hAlign = align;
        box.setText(QStringLiteral("%1inizio ").arg(QLatin1StringView(name)) +
                    QStringLiteral("parola ").repeated(20) +
                    QStringLiteral("%1fine").arg(QLatin1StringView(name)));
        top += 10;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tagli.pdf"));
    writePdf(prepare(r), path, {});
    const QString text = pdfText(path);
    struct Shown {
        const char* piece;
        bool inText;
    };
    // The left-aligned box keeps its start, the right-aligned one keeps its end, and the centred
    // one loses both ends.
    for (const Shown& shown : {Shown{"Sxinizio", true}, Shown{"Sxfine", false}, Shown{"Centroinizio", false},
                               Shown{"Centrofine", false}, Shown{"Dxinizio", false}, Shown{"Dxfine", true}})
        EXPECT_EQ(text.contains(QLatin1StringView(shown.piece)), shown.inText) << shown.piece << " in\n"
                                                                               << text.toStdString();
    // A box 50 mm wide holds about a dozen words of 10-point bold, never the twenty of each value.
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        EXPECT_LT(line.count(QStringLiteral("parola")), 12) << line.toStdString();
}

TEST(ReportModel, FindersNameWhatIsMissing) {
    const auto r = listReport(0);
    EXPECT_NO_THROW(r->text(QStringLiteral("txtTitolo")));
    EXPECT_THROW(r->text(QStringLiteral("txtNonCe")), ReportError);
    // The finders check the kind of box as well as the name.
    EXPECT_THROW(r->picture(QStringLiteral("txtTitolo")), ReportError) << "a text box is not a picture box";
    EXPECT_THROW(r->band(QStringLiteral("PageFooter")), ReportError);
    EXPECT_THROW(r->page(QStringLiteral("Page9")), ReportError);
}

TEST(ReportRender, PaintsMillimetresAtTheDevicesResolution) {
    Report r(QStringLiteral("prova"));
    Page& page = r.addPage(QStringLiteral("p"));
    RectBox& box = page.addRect(QStringLiteral("shp"), QRectF(20, 30, 40, 10));
    box.fill = QColor(0xFF, 0x8C, 0x00);
    PictureBox& pic = page.addPicture(QStringLiteral("img"), QRectF(100, 100, 50, 50));
    QImage red(10, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    pic.setPicture(red);
    const auto pages = prepare(r);
    const QImage image = renderImage(pages.front(), 254); // 10 dots per mm
    // No orientation is set, so the page is A4 portrait: 210 x 297 mm at 10 dots per mm.
    EXPECT_EQ(image.size(), QSize(2100, 2970));
    // Inside the rectangle (margin 10 + 20..60 mm, 10 + 30..40 mm), and just outside it.
    EXPECT_EQ(image.pixelColor(400, 450), QColor(0xFF, 0x8C, 0x00));
    // Pixel 295 is at 29.5 mm, just left of the rectangle's left edge at 30 mm.
    EXPECT_EQ(image.pixelColor(295, 450), QColor(Qt::white));
    // The 1:2 picture is 25 x 50 mm, centred in its 50 mm box: from 122.5 to 147.5 mm.
    EXPECT_EQ(image.pixelColor(1350, 1350), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(1215, 1350), QColor(Qt::white));
}

// The subject holds non-ASCII characters, which must reach the PDF metadata unchanged.
TEST(ReportPdf, TitleSubjectAndPagesOfAThreePageList) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lista.pdf"));
    writePdf(prepare(*listReport(120)), path,
             {QStringLiteral("Scheda informativa"), QStringLiteral("Àrchivio €")});
    const QString text = popplerOutput(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(text.contains(QStringLiteral("Title:           Scheda informativa\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Subject:         Àrchivio €\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Pages:           3\n"))) << text.toStdString();
    // 842 x 595 points is A4 in landscape, width first.
    EXPECT_TRUE(text.contains(QStringLiteral("842 x 595 pts (A4)"))) << text.toStdString();
}

TEST(ReportPdf, AnUnwritablePathThrowsAndLeavesNoFile) {
    QTemporaryDir dir;
    // The subdirectory does not exist inside the temporary directory, so the file cannot be
    // created there.
    const QString path = dir.filePath(QStringLiteral("manca/lista.pdf"));
    EXPECT_THROW(writePdf(prepare(*listReport(1)), path, {}), ReportError);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(ReportOutput, PrintGoesThroughTheSeamWithTheFirstPagesPaper) {
    PrintSeam::Job seen;
    // The hook records the job and reports a cancel, which print() must pass back as its result.
    PrintSeam::setPrintHook([&](const PrintSeam::Job& job) {
        seen = job;
        return PrintSeam::Result::Cancelled;
    });
    EXPECT_EQ(print(nullptr, QStringLiteral("Riepilogo dati"), prepare(*listReport(3))),
              PrintSeam::Result::Cancelled);
    // Clears the hook before the recorded job is checked.
    PrintSeam::setPrintHook({});
    EXPECT_EQ(seen.name, QStringLiteral("Riepilogo dati"));
    EXPECT_EQ(seen.firstPage.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(seen.firstPage.pageSize().id(), QPageSize::A4);
}

// Only meaningful where no printer is installed; with no hook set, print() must then throw
// PrintError.
TEST(ReportOutput, WithoutAPrinterPrintingFailsLoudly) {
    if (PrintSeam::printerInstalled())
        GTEST_SKIP() << "this machine has a printer";
    EXPECT_THROW(print(nullptr, QStringLiteral("Riepilogo dati"), prepare(*listReport(3))),
                 PrintSeam::PrintError);
}
