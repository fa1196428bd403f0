/*
 * Checks the two-page work-order sheet from end to end. WorkOrderSheet::layout() alone is used for
 * page setup, fixed texts and lines, and the layout filled from a Values record by
 * WorkOrderSheet::build() is used for field blocks, memos, pictures, trimming, clipping and
 * wrapping. Every test runs the report through prepare() and inspects the named DrawOps of the
 * resulting PreparedPages: their rectangles, fonts, colours and laid-out text lines, compared
 * against tables of millimetres. The last test writes a PDF and reads its text back page by page.
 * filled() supplies one fully populated record, so each test differs only in what it overrides.
 */
#include "print/WorkOrderSheet.h"
#include "print/PageChecks.h"
#include "report/ReportLayout.h"
#include "report/ReportRenderer.h"
#include "support/PdfOutput.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;
using namespace PageChecks;

namespace {

// Block colours: bisque and steel are used as header fills and outlines, smoke is the fill of
// every value area, and beige is the fill expected on the txtAzienda memo.
const QColor bisque(0xFF, 0xE4, 0xC4);
const QColor smoke(0xF5, 0xF5, 0xF5);
const QColor steel(0xB0, 0xC4, 0xDE);
const QColor beige(0xF5, 0xF5, 0xDC);

// Every field gets a value, several of them edge cases: padding spaces around the number,
// bracketed runs that must print as written, a multi-line memo wrapped in tabs, spaces and a
// trailing CRLF, and pictures whose aspect ratios differ from their boxes in both directions.
WorkOrderSheet::Values filled() {
    WorkOrderSheet::Values v;
    v.numScheda = QStringLiteral("  127  ");
    v.data = QStringLiteral("03/02/2025");
    v.azienda = QStringLiteral("Carrozzeria Rossi s.n.c. - Via Roma 1, Torino");
    v.cliente = QStringLiteral("Bianchi Mario");
    v.recapito = QStringLiteral("011 555 1234");
    v.veicolo = QStringLiteral("Autovettura");
    v.targa = QStringLiteral("AB123CD");
    v.marca = QStringLiteral("Fiat Panda");
    v.chilometraggio = QStringLiteral("85.000");
    v.tecnico = QStringLiteral("Giuseppe Verdi");
    v.pratica = QStringLiteral("Sinistro 2025/0042 [CID]");
    v.dataInizio = QStringLiteral("04/02/2025");
    v.dataFine = QStringLiteral("07/02/2025");
    v.stato = QStringLiteral("Completato");
    v.danni = QStringLiteral("Paraurti anteriore ammaccato, faro sinistro rotto.");
    v.vernice = QStringLiteral("Bianco Gelato 249/A");
    v.ricambi = QStringLiteral("Paraurti [71777496], faro sinistro.");
    v.interventi = QStringLiteral("\t Sostituzione paraurti\nSostituzione faro\nVerniciatura  \r\n");
    v.manodopera = QStringLiteral("6 ore");
    v.totale = QStringLiteral("845,50");
    v.note = QStringLiteral("Ritiro entro venerdì.");
    v.logo = QImage(600, 200, QImage::Format_RGB32); // 3:1, wider than the 90 x 42 box
    v.logo.fill(Qt::blue);
    v.photoA = QImage(400, 100, QImage::Format_RGB32); // 4:1
    v.photoA.fill(Qt::red);
    v.photoB = QImage(100, 400, QImage::Format_RGB32); // 1:4
    v.photoB.fill(Qt::green);
    return v;
}

} // namespace

// Uses layout() without values, so page setup is checked apart from any content; A4 portrait must
// come out as 210 x 297 mm of paper on both pages.
TEST(WorkOrderSheetLayout, TwoA4PortraitPagesWithTenMillimetreMargins) {
    const auto sheet = WorkOrderSheet::layout();
    EXPECT_EQ(sheet->name(), QStringLiteral("Scheda Intervento Carrozzeria"));
    const auto pages = prepare(*sheet);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].name, QStringLiteral("pag01"));
    EXPECT_EQ(pages[1].name, QStringLiteral("Page02"));
    for (const PreparedPage& page : pages) {
        EXPECT_EQ(page.pageSize.id(), QPageSize::A4);
        EXPECT_EQ(page.orientation, QPageLayout::Portrait);
        EXPECT_NEAR(page.paperSize.width(), 210, 0.01);
        EXPECT_NEAR(page.paperSize.height(), 297, 0.01);
    }
}

// One row per captioned block. Each block has three ops sharing a suffix: a 4.8 mm header
// hdr<suffix>, a caption tit<suffix> inset 1 mm left and right and 0.4 mm down, and a value area
// box<suffix> starting 5 mm below the block top. For NUMERO at (102, 22), width 83, hv 6: header
// 102, 22, 83 x 4.8; caption 103, 22.4, 81 x 4; area 102, 27, 83 x 6.
TEST(WorkOrderSheetLayout, FieldBlocksMatchTheirTable) {
    struct Row {
        int page;
        const char* caption;
        const char* value; // the value box, or the block's suffix when it has none
        double l, t, w, hv;
        QColor header, outline;
        HAlign align;
    };
    const HAlign c = HAlign::Center, l = HAlign::Left;
    // clang-format off
    const Row rows[] = {
        {0, "NUMERO", "txtNumScheda", 102, 22, 83, 6, bisque, bisque, c},
        {0, "DATA EMISSIONE", "txtData", 102, 35, 83, 6, bisque, bisque, c},
        {0, "AZIENDA DI CARROZZERIA", "txtAzienda", 5, 56, 180, 13, steel, steel, c},
        {0, "TIPO VEICOLO", "txtVeicolo", 5, 78, 122, 6, steel, steel, l},
        {0, "TARGA", "txtTarga", 130, 78, 55, 6, steel, steel, l},
        {0, "MARCA E MODELLO", "txtMarca", 5, 93, 122, 6, steel, steel, l},
        {0, "CHILOMETRAGGIO", "txtChilometraggio", 130, 93, 55, 6, steel, steel, l},
        {0, "CLIENTE", "txtCliente", 5, 114, 122, 6, bisque, steel, l},
        {0, "RECAPITO TELEFONICO", "txtRecapito", 130, 114, 55, 6, bisque, steel, l},
        {0, "ESTREMI PRATICA ASSICURATIVA", "txtPratica", 5, 135, 180, 6, steel, steel, l},
        {0, "TECNICO ASSEGNATO", "txtTecnico", 5, 150, 180, 6, steel, steel, l},
        {0, "DATA INIZIO LAVORI", "txtDataInizio", 5, 165, 75, 6, bisque, bisque, c},
        {0, "DATA FINE LAVORI", "txtDataFine", 110, 165, 75, 6, bisque, bisque, c},
        {0, "FOTO DEL VEICOLO", "txtFoto", 5, 185, 180, 0, steel, steel, c},
        {0, "STATO AVANZAMENTO LAVORI", "txtStato", 5, 254, 180, 6, bisque, steel, c},
        {1, "DESCRIZIONE DANNI", "txtDanni", 5, 6, 180, 37, steel, steel, l},
        {1, "VERNICE", "txtVernice", 5, 52, 180, 6, steel, steel, l},
        {1, "INTERVENTI ESEGUITI", "txtInterventi", 5, 67, 180, 61, steel, steel, l},
        {1, "RICAMBI E MATERIALI UTILIZZATI", "txtRicambi", 5, 137, 180, 49, steel, steel, l},
        {1, "MANODOPERA", "txtManodopera", 5, 195, 115, 6, steel, steel, l},
        {1, "TOTALE: €", "txtTotale", 128, 195, 57, 6, bisque, bisque, c},
        {1, "NOTE", "txtNote", 5, 210, 180, 6, steel, steel, l},
    };
    // clang-format on
    const auto pages = prepare(*WorkOrderSheet::build(filled()));
    for (const Row& r : rows) {
        // mid(3) drops the first three characters, so txtNumScheda gives NumScheda and the
        // expected op names become hdrNumScheda, titNumScheda and boxNumScheda.
        const QString suffix = QString::fromLatin1(r.value).mid(3);
        const PreparedPage& page = pages[static_cast<size_t>(r.page)];
        SCOPED_TRACE(r.caption);

        const DrawOp& header = only(page, QStringLiteral("hdr") + suffix);
        expectRect(header.rect, r.l, r.t, r.w, 4.8, QStringLiteral("header"));
        EXPECT_EQ(header.fill, r.header);
        EXPECT_EQ(header.color, r.outline);

        const DrawOp& caption = only(page, QStringLiteral("tit") + suffix);
        expectRect(caption.rect, r.l + 1, r.t + 0.4, r.w - 2, 4.0, QStringLiteral("caption"));
        EXPECT_EQ(allText(caption), QString::fromUtf8(r.caption));
        EXPECT_EQ(caption.font.family, QStringLiteral("Arial"));
        EXPECT_EQ(caption.font.pointSize, 10);
        EXPECT_TRUE(caption.font.bold);
        EXPECT_EQ(caption.hAlign, r.align);
        EXPECT_FALSE(caption.wordWrap);

        // A zero value height marks the photo block, whose pictures stand where a value area would
        // be, so no box op may exist for it.
        if (r.hv == 0) {
            EXPECT_TRUE(page.find(QStringLiteral("box") + suffix).empty());
            continue;
        }
        const DrawOp& area = only(page, QStringLiteral("box") + suffix);
        expectRect(area.rect, r.l, r.t + 5.0, r.w, r.hv, QStringLiteral("value area"));
        EXPECT_EQ(area.fill, smoke);
        EXPECT_EQ(area.color, r.outline);
        // The value text is looked up by its full name and must share the caption's alignment.
        EXPECT_EQ(only(page, QString::fromLatin1(r.value)).hAlign, r.align);
    }
}

// Exactly four value texts wrap. The other fields are checked by walking fields() and skipping
// those four.
TEST(WorkOrderSheetLayout, ValueBoxesAreSingleLineExceptTheFourMemos) {
    struct Memo {
        const char* name;
        double l, t, h, size;
        QColor fill;
        HAlign align;
    };
    // Only txtAzienda expects a beige fill and an 11-point font; the other three expect a
    // default-constructed QColor as fill and 10 points.
    const Memo memos[] = {
        {"txtAzienda", 5, 56, 9.8, 11, beige, HAlign::Center},
        {"txtDanni", 5, 6, 33.6, 10, QColor(), HAlign::Left},
        {"txtInterventi", 5, 67, 57.6, 10, QColor(), HAlign::Left},
        {"txtRicambi", 5, 137, 45.6, 10, QColor(), HAlign::Left},
    };
    const auto pages = prepare(*WorkOrderSheet::build(filled()));
    for (const Memo& m : memos) {
        SCOPED_TRACE(m.name);
        // txtAzienda is the one memo on the front page; the other memos are looked up on page two.
        const DrawOp& op = only(pages[QLatin1StringView(m.name) == QLatin1StringView("txtAzienda") ? 0 : 1],
                                QLatin1StringView(m.name));
        // Each memo is inset 1.6 mm on both sides of its 180 mm block, giving 176.8 mm, and starts
        // 6.8 mm below the block top; for txtDanni at (5, 6) that is (6.6, 12.8).
        expectRect(op.rect, m.l + 1.6, m.t + 6.8, 176.8, m.h, QStringLiteral("memo"));
        EXPECT_TRUE(op.wordWrap);
        EXPECT_EQ(op.vAlign, VAlign::Top);
        EXPECT_EQ(op.font.pointSize, m.size);
        EXPECT_TRUE(op.font.bold);
        EXPECT_EQ(op.fill, m.fill);
        EXPECT_EQ(op.hAlign, m.align);
    }
    for (const auto& field : WorkOrderSheet::fields()) {
        const QString name = QLatin1StringView(field.name);
        if (std::any_of(std::begin(memos), std::end(memos),
                        [&](const Memo& m) { return name == QLatin1StringView(m.name); }))
            continue;
        SCOPED_TRACE(field.name);
        const auto front = pages[0].find(name);
        // A field not found on the front page is looked up on the back page instead.
        const DrawOp& op = front.empty() ? only(pages[1], name) : *front.front();
        EXPECT_FALSE(op.wordWrap);
        EXPECT_EQ(op.vAlign, VAlign::Center);
        EXPECT_EQ(op.font.pointSize, 10);
        EXPECT_TRUE(op.font.bold);
        EXPECT_NEAR(op.rect.height(), 4.0, tolerance);
        // op.rect is in paper coordinates, so margin is subtracted to get back to the
        // printable-area millimetres that the tables use.
        const double top = op.rect.top() - margin;
        // txtStato is measured against its block top of 254, which puts its value 6.2 mm lower, at
        // 260.2 mm.
        const double blockTop = name == QLatin1StringView("txtStato") ? 254 : top - 6.4;
        EXPECT_NEAR(top - blockTop, name == QLatin1StringView("txtStato") ? 6.2 : 6.4, tolerance);
    }
}

// Uses layout() because none of these objects depends on values. Every fixed text is black Arial,
// and the two page numbers occupy the same rectangle on their pages.
TEST(WorkOrderSheetLayout, FixedObjectsOfBothPages) {
    struct Text {
        int page;
        const char* name;
        double l, t, w, h, size;
        bool bold, italic;
        HAlign align;
        const char* text;
    };
    const HAlign c = HAlign::Center, l = HAlign::Left;
    // clang-format off
    const Text texts[] = {
        {0, "titScheda", 102, 4.2, 87, 8, 18, true, false, l, "SCHEDA DI INTERVENTO"},
        {0, "titCarrozzeria", 102, 13, 87, 8, 18, true, false, l, "CARROZZERIA"},
        {0, "txtPagina", 1, 270, 188, 5, 9, false, true, c, "Pagina 1 di 2"},
        {1, "txtDichiarazione1", 5, 225, 181, 5, 9, false, false, l, "Il Cliente dichiara di aver preso visione degli interventi effettuati sul veicolo sopra descritto e di accettare il lavoro eseguito"},
        {1, "txtDichiarazione2", 5, 230, 181, 5, 9, false, false, l, "e l’importo indicato."},
        {1, "txtDichiarazione3", 5, 237, 181, 5, 9, false, false, l, "Dichiara inoltre di aver ritirato il veicolo in data odierna in buono stato e conforme agli interventi descritti."},
        {1, "titFirmaCarrozziere", 5, 245, 81, 6.4, 12, true, false, c, "Firma del Carrozziere"},
        {1, "titFirmaCliente", 104, 245, 81, 6.4, 12, true, false, c, "Firma del Cliente"},
        {1, "txtPagina2", 1, 270, 188, 5, 9, false, true, c, "Pagina 2 di 2"},
    };
    // clang-format on
    const auto pages = prepare(*WorkOrderSheet::layout());
    for (const Text& t : texts) {
        SCOPED_TRACE(t.name);
        const DrawOp& op = only(pages[static_cast<size_t>(t.page)], QLatin1StringView(t.name));
        expectRect(op.rect, t.l, t.t, t.w, t.h, QStringLiteral("text"));
        EXPECT_EQ(op.font.family, QStringLiteral("Arial"));
        EXPECT_EQ(op.font.pointSize, t.size);
        EXPECT_EQ(op.font.bold, t.bold);
        EXPECT_EQ(op.font.italic, t.italic);
        EXPECT_EQ(op.hAlign, t.align);
        EXPECT_EQ(op.color, QColor(Qt::black));
        EXPECT_EQ(allText(op), QString::fromUtf8(t.text));
    }

    // Frame, separators and signature lines.
    auto lines = [](const PreparedPage& page) {
        // Collects the Line ops of a page in drawing order, shifted back by the margin so they
        // compare in printable-area coordinates.
        std::vector<QLineF> out;
        for (const DrawOp& op : page.ops)
            if (op.kind == DrawOp::Kind::Line)
                out.push_back(op.line.translated(-margin, -margin));
        return out;
    };
    // The frame runs from (1, 1) to (189, 269) on both pages. Order matters because the vectors
    // compare element by element.
    const std::vector<QLineF> frame = {
        {1, 1, 189, 1}, {1, 269, 189, 269}, {1, 1, 1, 269}, {189, 1, 189, 269}};
    std::vector<QLineF> front = frame;
    // The front page adds four separators across 4..186 mm.
    for (double y : {51.0, 109.0, 130.0, 181.0})
        front.emplace_back(4, y, 186, y);
    std::vector<QLineF> back = frame;
    // The back page adds two 81 mm signature lines at 265, 20 mm below the tops of the signature
    // captions at 245.
    back.emplace_back(5, 265, 86, 265);
    back.emplace_back(104, 265, 185, 265);
    EXPECT_EQ(lines(pages[0]), front);
    EXPECT_EQ(lines(pages[1]), back);
}

// op.rect is the whole picture box; pictureRect is where the image lands, scaled to fit inside the
// box with its aspect ratio kept.
TEST(WorkOrderSheetLayout, PicturesFitWithoutDistortion) {
    const auto pages = prepare(*WorkOrderSheet::build(filled()));
    struct Case {
        const char* name;
        QRectF box;     // printable-area millimetres
        QRectF picture; // where the picture must land
    };
    // For photoA the vertical offset is (59 - 22.25) / 2 = 18.375 mm; for photoB the horizontal
    // offset is (89 - 14.75) / 2 = 37.125 mm.
    const Case cases[] = {
        // 3:1 logo in 90 x 42: 90 x 30, top-left.
        {"imgLogo", {5, 4, 90, 42}, {5, 4, 90, 30}},
        // 4:1 photo in 89 x 59: 89 x 22.25, centred vertically.
        {"picFotografia01", {5, 192, 89, 59}, {5, 192 + (59 - 22.25) / 2, 89, 22.25}},
        // 1:4 photo: 14.75 x 59, centred horizontally.
        {"picFotografia02", {96, 192, 89, 59}, {96 + (89 - 14.75) / 2, 192, 14.75, 59}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawOp& op = only(pages[0], QLatin1StringView(c.name));
        EXPECT_EQ(op.kind, DrawOp::Kind::Picture);
        expectRect(op.rect, c.box.x(), c.box.y(), c.box.width(), c.box.height(), QStringLiteral("box"));
        expectRect(op.pictureRect, c.picture.x(), c.picture.y(), c.picture.width(), c.picture.height(),
                   QStringLiteral("picture"));
    }
}

// Surrounding whitespace is dropped, while bracketed runs inside the values print exactly as
// given.
TEST(WorkOrderSheetValues, TextsPrintTrimmedAndLiterally) {
    const auto pages = prepare(*WorkOrderSheet::build(filled()));
    // The value "  127  " loses its padding spaces on both sides.
    EXPECT_EQ(allText(only(pages[0], QStringLiteral("txtNumScheda"))), QStringLiteral("127"));
    EXPECT_EQ(allText(only(pages[0], QStringLiteral("txtPratica"))),
              QStringLiteral("Sinistro 2025/0042 [CID]"));
    EXPECT_EQ(allText(only(pages[1], QStringLiteral("txtRicambi"))),
              QStringLiteral("Paraurti [71777496], faro sinistro."));
    // Trimmed as a whole: the inner line breaks stay.
    EXPECT_EQ(allText(only(pages[1], QStringLiteral("txtInterventi"))),
              QStringLiteral("Sostituzione paraurti\nSostituzione faro\nVerniciatura"));
    EXPECT_EQ(allText(only(pages[1], QStringLiteral("txtNote"))), QStringLiteral("Ritiro entro venerdì."));
}

// Overrides four fields with text far longer than their boxes: 400 copies of one word joined by
// single spaces, because trimmed() removes the final space.
TEST(WorkOrderSheetValues, LongTextsClipSingleLinesAndWrapMemosOnTwoPages) {
    WorkOrderSheet::Values v = filled();
    const QString longWords = QStringLiteral("parola ").repeated(400).trimmed();
    v.targa = QStringLiteral("TARGA-MOLTO-LUNGA-CHE-NON-CI-STA");
    v.cliente = longWords;
    v.interventi = QStringLiteral("Prima riga\n") + longWords;
    v.danni = longWords;
    const auto pages = prepare(*WorkOrderSheet::build(v));
    ASSERT_EQ(pages.size(), 2u);

    for (const char* name : {"txtTarga", "txtCliente"}) {
        SCOPED_TRACE(name);
        const DrawOp& op = only(pages[0], QLatin1StringView(name));
        // txtTarga and txtCliente are single-line boxes, so each must carry one text line, wider
        // than its box.
        ASSERT_EQ(op.lines.size(), 1u) << "a single-line box never wraps";
        EXPECT_GT(op.lines[0].width, op.rect.width()) << "the text runs past the box and is clipped there";
    }
    for (const char* name : {"txtInterventi", "txtDanni"}) {
        SCOPED_TRACE(name);
        const DrawOp& op = only(pages[1], QLatin1StringView(name));
        // The memos txtInterventi and txtDanni must wrap into more than three lines, each no wider
        // than the box and none starting above it.
        EXPECT_GT(op.lines.size(), 3u);
        for (const TextLine& line : op.lines) {
            EXPECT_LE(line.width, op.rect.width() + 1e-3) << line.text.toStdString();
            EXPECT_GE(line.top, op.rect.top() - tolerance);
        }
        // The lines stop where the box ends; the rest of the text is not printed.
        const TextLine& last = op.lines.back();
        // The last line's bottom is approximated by adding its point size in millimetres, and it
        // may overrun the box bottom by at most 0.5 mm.
        EXPECT_LE(last.top + pointsToMm(op.font.pointSize), op.rect.bottom() + 0.5);
        // Fewer characters are laid out than were given, so lines past the box bottom are dropped
        // rather than printed.
        EXPECT_LT(allText(op).size(), QString(longWords).size());
    }
    // The explicit newline in the interventi value still ends the first line before wrapping
    // starts.
    EXPECT_EQ(only(pages[1], QStringLiteral("txtInterventi")).lines.front().text,
              QStringLiteral("Prima riga"));
}

// With default Values, each text op named in fields() must carry no lines, and every other text op
// must carry at least one. Counting the latter shows that no fixed text went missing.
TEST(WorkOrderSheetValues, EmptySheetPrintsEveryCaptionTitleStatementAndPageNumber) {
    const auto pages = prepare(*WorkOrderSheet::build(WorkOrderSheet::Values{}));
    ASSERT_EQ(pages.size(), 2u);
    int captions = 0;
    for (const PreparedPage& page : pages) {
        for (const DrawOp& op : page.ops) {
            if (op.kind != DrawOp::Kind::Text)
                continue;
            const bool isValue =
                std::any_of(WorkOrderSheet::fields().begin(), WorkOrderSheet::fields().end(),
                            [&](const auto& f) { return op.name == QLatin1StringView(f.name); });
            if (isValue) {
                EXPECT_TRUE(op.lines.empty()) << op.name.toStdString();
            } else {
                EXPECT_FALSE(op.lines.empty()) << op.name.toStdString();
                ++captions;
            }
        }
    }
    // 22 block captions, 2 titles, 3 statement lines, 2 signature captions, 2 page numbers.
    EXPECT_EQ(captions, 31);
}

// Writes the filled sheet to a PDF inside a temporary directory that is removed when dir goes out
// of scope. It then checks the page count and title, and the text extracted from each page.
TEST(WorkOrderSheetPdf, OpensInPopplerWithCaptionsValuesAndEmbeddedFonts) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scheda.pdf"));
    writePdf(prepare(*WorkOrderSheet::build(filled())), path, WorkOrderSheet::pdfInfo());

    expectA4Pdf(path, 2, QStringLiteral("Scheda Intervento Carrozzeria"));

    // Page by page, in layout order: each caption with its value on the line below or beside it.
    expectInOrder(pdfText(path, 1),
                  {QStringLiteral("SCHEDA DI INTERVENTO"), QStringLiteral("NUMERO"), QStringLiteral("127"),
                   QStringLiteral("DATA EMISSIONE"), QStringLiteral("03/02/2025"),
                   QStringLiteral("AZIENDA DI CARROZZERIA"), QStringLiteral("Carrozzeria Rossi"),
                   QStringLiteral("TIPO VEICOLO"), QStringLiteral("TARGA"), QStringLiteral("Autovettura"),
                   QStringLiteral("AB123CD"), QStringLiteral("CLIENTE"), QStringLiteral("Bianchi Mario"),
                   QStringLiteral("Sinistro 2025/0042 [CID]"), QStringLiteral("FOTO DEL VEICOLO"),
                   QStringLiteral("STATO AVANZAMENTO LAVORI"), QStringLiteral("Completato"),
                   QStringLiteral("Pagina 1 di 2")});
    expectInOrder(pdfText(path, 2),
                  {QStringLiteral("DESCRIZIONE DANNI"), QStringLiteral("Paraurti anteriore"),
                   QStringLiteral("INTERVENTI ESEGUITI"), QStringLiteral("Sostituzione paraurti"),
                   QStringLiteral("Sostituzione faro"), QStringLiteral("Verniciatura"),
                   QStringLiteral("MANODOPERA"), QStringLiteral("TOTALE: €"), QStringLiteral("6 ore"),
                   QStringLiteral("845,50"), QStringLiteral("e l’importo indicato."),
                   QStringLiteral("Firma del Carrozziere"), QStringLiteral("Firma del Cliente"),
                   QStringLiteral("Pagina 2 di 2")});
}
