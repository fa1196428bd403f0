/*
 * Checks VehicleSheet without any window. build turns a Values record into a report, and prepare
 * lays it out as one A4 portrait page of named DrawOps. The tests compare those operations'
 * rectangles, fonts, colours and texts with the expected layout, using the PageChecks helpers,
 * which add the 10 mm margin. Further tests read the values from a widget tree through
 * OwnerSheets::vehicle and write a PDF that is read back through the PdfOutput helpers.
 */
#include "print/VehicleSheet.h"
#include "media/Placeholders.h"
#include "print/OwnerSheets.h"
#include "print/PageChecks.h"
#include "report/ReportLayout.h"
#include "report/ReportRenderer.h"
#include "support/PdfOutput.h"
#include "ui/NamedControls.h"
#include "ui/PictureFrame.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;
using namespace PageChecks;

namespace {

// Used both as fill and as outline colour of the title band and of every field header.
const QColor royalBlue(0x41, 0x69, 0xE1);

// Gives every field a value naming its own box, so text landing in the wrong box is caught. Three
// fields are then overwritten: tipo to test trimming of spaces and a tab, polizza for brackets,
// and autista for a non-ASCII letter.
VehicleSheet::Values filled() {
    VehicleSheet::Values v;
    int n = 0;
    // Every value tells its own box: "V01 txtTipo", "V02 txtDestinazione"...
    for (const auto& field : VehicleSheet::fields())
        v.*field.member = QStringLiteral("V%1 %2").arg(++n, 2, 10, QLatin1Char('0')).arg(field.name);
    v.tipo = QStringLiteral("  Autovettura \t");
    v.polizza = QStringLiteral("POL-77 [A]");
    v.autista = QStringLiteral("Niccolò Rossi");
    v.photo = QImage(400, 100, QImage::Format_RGB32); // 4:1, wider than the 188 x 87 box
    v.photo.fill(Qt::red);
    return v;
}

} // namespace

TEST(VehicleSheetLayout, OneA4PortraitPageWithTitleBandAndPhoto) {
    // The report name is read from the bare layout, while the page itself comes from
    // build(filled()) so that the photo has content.
    const auto sheet = VehicleSheet::layout();
    EXPECT_EQ(sheet->name(), QStringLiteral("Scheda Veicolo"));
    const auto pages = prepare(*VehicleSheet::build(filled()));
    ASSERT_EQ(pages.size(), 1u);
    const PreparedPage& page = pages[0];
    EXPECT_EQ(page.name, QStringLiteral("Page1"));
    EXPECT_EQ(page.pageSize.id(), QPageSize::A4);
    EXPECT_EQ(page.orientation, QPageLayout::Portrait);

    const DrawOp& band = only(page, QStringLiteral("shpTitolo"));
    expectRect(band.rect, 1, 1, 188, 8, QStringLiteral("title band"));
    EXPECT_EQ(band.fill, royalBlue);
    EXPECT_EQ(band.color, royalBlue);

    const DrawOp& title = only(page, QStringLiteral("titScheda"));
    expectRect(title.rect, 2, 2.2, 186, 6, QStringLiteral("title"));
    EXPECT_EQ(allText(title), QStringLiteral("SCHEDA VEICOLO"));
    EXPECT_EQ(title.font.family, QStringLiteral("Arial"));
    EXPECT_EQ(title.font.pointSize, 12);
    EXPECT_FALSE(title.font.bold);
    EXPECT_EQ(title.color, QColor(Qt::white));
    EXPECT_EQ(title.hAlign, HAlign::Center);
    EXPECT_EQ(title.vAlign, VAlign::Center);

    // A 4:1 photo in 188 x 87: 188 x 47, centred vertically.
    const DrawOp& photo = only(page, QStringLiteral("imgLogo"));
    EXPECT_EQ(photo.kind, DrawOp::Kind::Picture);
    expectRect(photo.rect, 1, 11, 188, 87, QStringLiteral("photo box"));
    // A 4:1 photo fitted to 188 mm of width is 188 / 4 = 47 mm tall. That leaves (87 - 47) / 2 =
    // 20 mm above and below, so it starts at 11 + 20 = 31 mm.
    expectRect(photo.pictureRect, 1, 11 + (87 - 47) / 2, 188, 47, QStringLiteral("photo"));

    // No page number, frame or signature lines.
    EXPECT_TRUE(std::none_of(page.ops.begin(), page.ops.end(),
                             [](const DrawOp& op) { return op.kind == DrawOp::Kind::Line; }));
}

TEST(VehicleSheetLayout, FieldBlocksMatchTheirTable) {
    // Most blocks use the default offsets. PNEUMATICI and NOTE place the caption at 0.6 and the
    // value at 6.0 with their own widths, and PORTATA MASSIMA has a narrower caption.
    struct Row {
        const char* caption;
        const char* value;
        double l, t, w;
        double captionTop = 1.0, captionWidth = 0, valueTop = 6.4, valueWidth = 0; // 0: w - 2
    };
    // clang-format off
    const Row rows[] = {
        {"TIPO VEICOLO", "txtTipo", 1, 100, 92},
        {"DESTINAZIONE ED USO", "txtDestinazione", 95, 100, 94},
        {"MARCA", "txtMarca", 1, 115, 92},
        {"MODELLO", "txtModello", 95, 115, 94},
        {"TARGA", "txtTarga", 1, 130, 48},
        {"IMMATRICOLAZIONE", "txtAnno", 51, 130, 42},
        {"COLORE", "txtColore", 95, 130, 94},
        {"TELAIO", "txtTelaio", 1, 145, 48},
        {"STATO VEICOLO", "txtStato", 51, 145, 42},
        {"CHILOMETRI PERCORSI", "txtChilometri", 95, 145, 51},
        {"DATA LETTURA", "txtLettura", 148, 145, 41},
        {"PNEUMATICI", "txtPneumatici", 1, 160, 92, 0.6, 89.8, 6.0, 89.9},
        {"ALIMENTAZIONE", "txtAlimentazione", 95, 160, 45},
        {"CILINDRATA", "txtCilindrata", 142, 160, 47},
        {"kW", "txtKW", 1, 175, 45},
        {"PORTATA MASSIMA", "txtPortata", 48, 175, 45, 1.0, 42},
        {"COMPATIBILITA' AMBIENTALE", "txtAmbiente", 95, 175, 94},
        {"NUMERO POSTI", "txtPosti", 1, 190, 45},
        {"COMPAGNIA ASSICURATIVA", "txtCompagnia", 48, 190, 141},
        {"TEL. ASSICURATORE", "txtTelAssicuratore", 1, 205, 45},
        {"NUMERO POLIZZA", "txtPolizza", 48, 205, 45},
        {"PROPRIETARIO", "txtAutista", 95, 205, 45},
        {"TEL. PROPRIETARIO", "txtTelAutista", 142, 205, 47},
        {"MECCANICO", "txtMeccanico", 1, 220, 45},
        {"TEL. MECCANICO", "txtTelMeccanico", 48, 220, 45},
        {"SCADENZA REVISIONE", "txtScadRevisione", 95, 220, 45},
        {"SCADENZA TAGLIANDO", "txtScadTagliando", 142, 220, 47},
        {"SCAD. ASSICURAZIONE", "txtScadAssicurazione", 1, 235, 45},
        {"SCADENZA BOLLO", "txtScadBollo", 48, 235, 45},
        {"CONCESSIONARIO", "txtProprietario", 95, 235, 94},
        {"INCIDENTI SUBITI", "txtIncidenti", 1, 250, 188},
        {"NOTE", "txtNote", 1, 265, 188, 0.6, 185.8, 6.0},
    };
    // clang-format on
    ASSERT_EQ(std::size(rows), VehicleSheet::fields().size());
    // The row count was just checked against fields(), so every field has exactly one row.
    const auto pages = prepare(*VehicleSheet::build(filled()));
    const PreparedPage& page = pages[0];
    for (const Row& r : rows) {
        SCOPED_TRACE(r.caption);
        // Each value name starts with "txt", so mid(3) leaves the suffix shared by the header
        // shape, the value frame and the caption; for example, txtTarga gives hdrTarga, boxTarga
        // and titTarga.
        const QString suffix = QString::fromLatin1(r.value).mid(3);

        const DrawOp& header = only(page, QStringLiteral("hdr") + suffix);
        // The header is 4.8 mm tall at the row top, and the value frame starts 5.0 mm below it and
        // is 6.0 mm tall. Rows step by 15 mm (100, 115, 130...).
        expectRect(header.rect, r.l, r.t, r.w, 4.8, QStringLiteral("header"));
        EXPECT_EQ(header.fill, royalBlue);
        EXPECT_EQ(header.color, royalBlue);

        const DrawOp& area = only(page, QStringLiteral("box") + suffix);
        expectRect(area.rect, r.l, r.t + 5.0, r.w, 6.0, QStringLiteral("value area"));
        // An invalid fill colour means the frame is outlined in black and not filled.
        EXPECT_FALSE(area.fill.isValid());
        EXPECT_EQ(area.color, QColor(Qt::black));

        const DrawOp& caption = only(page, QStringLiteral("tit") + suffix);
        expectRect(caption.rect, r.l + 1, r.t + r.captionTop, r.captionWidth > 0 ? r.captionWidth : r.w - 2,
                   3.6, QStringLiteral("caption"));
        EXPECT_EQ(allText(caption), QString::fromUtf8(r.caption));
        EXPECT_EQ(caption.font.family, QStringLiteral("Arial"));
        EXPECT_EQ(caption.font.pointSize, 8);
        EXPECT_TRUE(caption.font.bold);
        EXPECT_EQ(caption.color, QColor(Qt::white));

        const DrawOp& value = only(page, QLatin1StringView(r.value));
        expectRect(value.rect, r.l + 1, r.t + r.valueTop, r.valueWidth > 0 ? r.valueWidth : r.w - 2, 4.0,
                   QStringLiteral("value"));
        EXPECT_EQ(value.font.pointSize, 8);
        EXPECT_FALSE(value.font.bold);
        EXPECT_EQ(value.color, QColor(Qt::black));

        for (const DrawOp* text : {&caption, &value}) {
            EXPECT_EQ(text->hAlign, HAlign::Left);
            EXPECT_EQ(text->vAlign, VAlign::Center);
            EXPECT_FALSE(text->wordWrap);
        }
    }
}

// Each value must appear in the box named after its field, trimmed and otherwise printed as given.
// n follows the order of fields(), as in filled(), so the expected "Vnn name" text matches the
// value filled() put there.
TEST(VehicleSheetValues, EachBoxGetsItsOwnValueTrimmedAndLiterally) {
    const auto pages = prepare(*VehicleSheet::build(filled()));
    int n = 0;
    for (const auto& field : VehicleSheet::fields()) {
        ++n;
        const QString printed = allText(only(pages[0], QLatin1StringView(field.name)));
        if (field.member == &VehicleSheet::Values::tipo)
            EXPECT_EQ(printed, QStringLiteral("Autovettura"));
        else if (field.member == &VehicleSheet::Values::polizza)
            EXPECT_EQ(printed, QStringLiteral("POL-77 [A]"));
        else if (field.member == &VehicleSheet::Values::autista)
            EXPECT_EQ(printed, QStringLiteral("Niccolò Rossi"));
        else
            EXPECT_EQ(printed, QStringLiteral("V%1 %2").arg(n, 2, 10, QLatin1Char('0')).arg(field.name));
    }
}

// A default Values leaves every value box empty, while the 33 other texts still print. A plate too
// long for its box stays one line and is measured wider than the box.
TEST(VehicleSheetValues, EmptyValuesPrintEmptyBoxesAndLongOnesAreClipped) {
    VehicleSheet::Values v;
    v.targa = QStringLiteral("TARGA-MOLTO-LUNGA-CHE-NON-CI-STA-NEL-RIQUADRO");
    const auto pages = prepare(*VehicleSheet::build(v));
    int captions = 0;
    for (const DrawOp& op : pages[0].ops) {
        if (op.kind != DrawOp::Kind::Text)
            continue;
        // A text counts as a value when its name is a field name; any other text is a caption or
        // the title.
        const bool isValue = std::any_of(VehicleSheet::fields().begin(), VehicleSheet::fields().end(),
                                         [&](const auto& f) { return op.name == QLatin1StringView(f.name); });
        if (!isValue) {
            EXPECT_FALSE(op.lines.empty()) << op.name.toStdString();
            ++captions;
        } else if (op.name != QLatin1StringView("txtTarga")) {
            EXPECT_TRUE(op.lines.empty()) << op.name.toStdString();
        }
    }
    EXPECT_EQ(captions, 33); // 32 captions and the title

    const DrawOp& targa = only(pages[0], QStringLiteral("txtTarga"));
    ASSERT_EQ(targa.lines.size(), 1u) << "a single-line box never wraps";
    EXPECT_GT(targa.lines[0].width, targa.rect.width()) << "the text runs past the box and is clipped there";
}

// The fleet window's controls as they are on screen, and its photo frame; the default picture when
// the frame is empty.
TEST(VehicleSheetValues, ReadFromTheFleetWindowsControls) {
    // Each line edit holds its own name with two leading spaces and a suffix. The printout must
    // show it without the spaces, so the controls' current texts are read and then trimmed.
    QWidget owner;
    for (const auto& field : VehicleSheet::fields())
        (new QLineEdit(QStringLiteral("  ") + QLatin1StringView(field.name) + QStringLiteral(" (a video)"),
                       &owner))
            ->setObjectName(QLatin1StringView(field.name));
    auto* frame = new PictureFrame(&owner);
    frame->setObjectName(QStringLiteral("imgFoto"));

    QImage photo(300, 200, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    frame->setPicture(photo);
    auto pages = prepare(*OwnerSheets::vehicle(&owner));
    for (const auto& field : VehicleSheet::fields())
        EXPECT_EQ(allText(only(pages[0], QLatin1StringView(field.name))),
                  QLatin1StringView(field.name) + QStringLiteral(" (a video)"));
    EXPECT_EQ(only(pages[0], QStringLiteral("imgLogo")).picture, photo);

    // An empty QImage in the frame gives the placeholder picture.
    frame->setPicture(QImage());
    pages = prepare(*OwnerSheets::vehicle(&owner));
    EXPECT_EQ(only(pages[0], QStringLiteral("imgLogo")).picture, Placeholders::euroLogo());

    // With one control missing, OwnerSheets::vehicle throws NamedControls::MissingControl instead
    // of returning a sheet.
    delete owner.findChild<QLineEdit*>(QStringLiteral("txtScadBollo"));
    EXPECT_THROW(OwnerSheets::vehicle(&owner), NamedControls::MissingControl);
}

// Writes the prepared page with VehicleSheet::pdfInfo() metadata. expectA4Pdf then checks one A4
// page, the title and subject, and embedded fonts, and the extracted text must contain every
// caption, taken from the layout itself, and every trimmed value.
TEST(VehicleSheetPdf, OneA4PageWithEveryCaptionAndValueAndEmbeddedFonts) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("veicolo.pdf"));
    const VehicleSheet::Values values = filled();
    writePdf(prepare(*VehicleSheet::build(values)), path, VehicleSheet::pdfInfo());

    expectA4Pdf(path, 1, QStringLiteral("Scheda Veicolo"));

    const QString text = pdfText(path);
    QStringList expected{QStringLiteral("SCHEDA VEICOLO")};
    const auto layout = VehicleSheet::layout();
    for (const auto& field : VehicleSheet::fields()) {
        // The same "txt"-stripping as in the layout test finds each field's caption.
        const QString suffix = QString::fromLatin1(field.name).mid(3);
        expected << layout->text(QStringLiteral("tit") + suffix).text()
                 << TextRules::trim(values.*field.member);
    }
    for (const QString& piece : expected)
        EXPECT_TRUE(text.contains(piece)) << piece.toStdString() << " in\n" << text.toStdString();
}
