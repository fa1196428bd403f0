/*
 * Lays out the one-page vehicle sheet and fills it. layout draws a royal blue title strip, a wide
 * picture box and 32 field blocks. fill sets the page to portrait, puts the photo into imgLogo and
 * copies each value through the fields table into the box of the same name. build runs layout and
 * then fill on a fresh description. fromRecord reads a record through the same table, so a value
 * box's name is the one key shared by the page, the record and the Values member.
 */
#include "print/VehicleSheet.h"

namespace VehicleSheet {

using namespace report;

namespace {

const QColor royalBlue(0x41, 0x69, 0xE1);

// Adds a text box and returns it so the caller can style it further. The box is vertically
// centred, and black and left-aligned unless other values are passed.
TextBox& label(Page& page, const QString& name, QRectF rect, const QString& text, FontSpec font,
               QColor color = Qt::black, HAlign h = HAlign::Left) {
    TextBox& box = page.addText(name, rect);
    box.font = std::move(font);
    box.color = color;
    box.hAlign = h;
    box.vAlign = VAlign::Center;
    box.setText(text);
    return box;
}

// A field block: the royal blue header strip with its white caption, below it an outlined value area
// with the value box. A few blocks move their caption or value box by a fraction of a millimetre, or
// narrow it: the offsets and widths default to the common rule.
struct Block {
    const char* caption;
    // The value box's name. Its text after the first three characters names the block's other
    // boxes: "txtTarga" gives hdrTarga, boxTarga and titTarga.
    const char* value;
    double left, top, width;
    double captionOffset = 1.0;
    double captionWidth = 0; // 0: width - 2
    // The default puts the value box 1.4 below the top of the outlined area, which starts 5 below
    // the block's top.
    double valueOffset = 6.4;
    double valueWidth = 0; // 0: width - 2
};

void addBlock(Page& page, const Block& b) {
    // The suffix is taken from the value name, so each block's four boxes get names unique on the
    // page, as long as the value names are unique.
    const QString suffix = QString::fromLatin1(b.value).mid(3);
    RectBox& header = page.addRect(QStringLiteral("hdr") + suffix, QRectF(b.left, b.top, b.width, 4.8));
    header.fill = royalBlue;
    header.outline = royalBlue;
    // The 4.8-high header and this 6-high area leave 0.2 between them, so a block is 11 tall. The
    // rows are 15 apart, which leaves 4 between blocks.
    RectBox& area = page.addRect(QStringLiteral("box") + suffix, QRectF(b.left, b.top + 5.0, b.width, 6.0));
    area.outline = Qt::black;
    // A zero captionWidth means width - 2. For example, PNEUMATICI is 92 wide and would get 90,
    // but it asks for 89.8.
    label(page, QStringLiteral("tit") + suffix,
          QRectF(b.left + 1, b.top + b.captionOffset, b.captionWidth > 0 ? b.captionWidth : b.width - 2, 3.6),
          QString::fromUtf8(b.caption), FontSpec{QStringLiteral("Arial"), 8, true}, Qt::white);
    label(page, QString::fromLatin1(b.value),
          QRectF(b.left + 1, b.top + b.valueOffset, b.valueWidth > 0 ? b.valueWidth : b.width - 2, 4.0),
          QString(), FontSpec{QStringLiteral("Arial"), 8, false});
}

} // namespace

// Pairs each value box name with the Values member it shows. fill and fromRecord both walk this
// table, and the entries are filled in this order.
const std::array<Field, 32>& fields() {
    static const std::array<Field, 32> list = {{
        {"txtTipo", &Values::tipo},
        {"txtDestinazione", &Values::destinazione},
        {"txtMarca", &Values::marca},
        {"txtModello", &Values::modello},
        {"txtTarga", &Values::targa},
        {"txtAnno", &Values::anno},
        {"txtColore", &Values::colore},
        {"txtTelaio", &Values::telaio},
        {"txtPneumatici", &Values::pneumatici},
        {"txtStato", &Values::stato},
        {"txtChilometri", &Values::chilometri},
        {"txtLettura", &Values::lettura},
        {"txtAlimentazione", &Values::alimentazione},
        {"txtCilindrata", &Values::cilindrata},
        {"txtKW", &Values::kw},
        {"txtAmbiente", &Values::ambiente},
        {"txtPosti", &Values::posti},
        {"txtPortata", &Values::portata},
        {"txtCompagnia", &Values::compagnia},
        {"txtTelAssicuratore", &Values::telAssicuratore},
        {"txtPolizza", &Values::polizza},
        {"txtIncidenti", &Values::incidenti},
        {"txtProprietario", &Values::proprietario},
        {"txtAutista", &Values::autista},
        {"txtTelAutista", &Values::telAutista},
        {"txtMeccanico", &Values::meccanico},
        {"txtTelMeccanico", &Values::telMeccanico},
        {"txtScadRevisione", &Values::scadRevisione},
        {"txtScadTagliando", &Values::scadTagliando},
        {"txtScadAssicurazione", &Values::scadAssicurazione},
        {"txtScadBollo", &Values::scadBollo},
        {"txtNote", &Values::note},
    }};
    return list;
}

std::unique_ptr<Report> layout() {
    auto sheet = std::make_unique<Report>(reportName);
    Page& page = sheet->addPage(QStringLiteral("Page1"));

    // The strip spans 1 to 189 across, the same full width as the INCIDENTI and NOTE blocks.
    RectBox& band = page.addRect(QStringLiteral("shpTitolo"), QRectF(1, 1, 188, 8));
    band.fill = royalBlue;
    band.outline = royalBlue;
    label(page, QStringLiteral("titScheda"), QRectF(2, 2.2, 186, 6), QStringLiteral("SCHEDA VEICOLO"),
          FontSpec{QStringLiteral("Arial"), 12, false}, Qt::white, HAlign::Center);
    // The photo box runs from 11 to 98 down, so the first block row starts at 100. Later rows step
    // by 15, down to 265.
    page.addPicture(QStringLiteral("imgLogo"), QRectF(1, 11, 188, 87));

    // clang-format off
    const Block blocks[] = {
        {"TIPO VEICOLO",              "txtTipo",                1, 100,  92},
        {"DESTINAZIONE ED USO",       "txtDestinazione",       95, 100,  94},
        {"MARCA",                     "txtMarca",               1, 115,  92},
        {"MODELLO",                   "txtModello",            95, 115,  94},
        {"TARGA",                     "txtTarga",               1, 130,  48},
        {"IMMATRICOLAZIONE",          "txtAnno",               51, 130,  42},
        {"COLORE",                    "txtColore",             95, 130,  94},
        {"TELAIO",                    "txtTelaio",              1, 145,  48},
        {"STATO VEICOLO",             "txtStato",              51, 145,  42},
        {"CHILOMETRI PERCORSI",       "txtChilometri",         95, 145,  51},
        {"DATA LETTURA",              "txtLettura",           148, 145,  41},
        {"PNEUMATICI",                "txtPneumatici",          1, 160,  92, 0.6, 89.8, 6.0, 89.9},
        {"ALIMENTAZIONE",             "txtAlimentazione",      95, 160,  45},
        {"CILINDRATA",                "txtCilindrata",        142, 160,  47},
        {"kW",                        "txtKW",                  1, 175,  45},
        {"PORTATA MASSIMA",           "txtPortata",            48, 175,  45, 1.0, 42},
        {"COMPATIBILITA' AMBIENTALE", "txtAmbiente",           95, 175,  94},
        {"NUMERO POSTI",              "txtPosti",               1, 190,  45},
        {"COMPAGNIA ASSICURATIVA",    "txtCompagnia",          48, 190, 141},
        {"TEL. ASSICURATORE",         "txtTelAssicuratore",     1, 205,  45},
        {"NUMERO POLIZZA",            "txtPolizza",            48, 205,  45},
        {"PROPRIETARIO",              "txtAutista",            95, 205,  45},
        {"TEL. PROPRIETARIO",         "txtTelAutista",        142, 205,  47},
        {"MECCANICO",                 "txtMeccanico",           1, 220,  45},
        {"TEL. MECCANICO",            "txtTelMeccanico",       48, 220,  45},
        {"SCADENZA REVISIONE",        "txtScadRevisione",      95, 220,  45},
        {"SCADENZA TAGLIANDO",        "txtScadTagliando",     142, 220,  47},
        {"SCAD. ASSICURAZIONE",       "txtScadAssicurazione",   1, 235,  45},
        {"SCADENZA BOLLO",            "txtScadBollo",          48, 235,  45},
        {"CONCESSIONARIO",            "txtProprietario",       95, 235,  94},
        {"INCIDENTI SUBITI",          "txtIncidenti",           1, 250, 188},
        {"NOTE",                      "txtNote",                1, 265, 188, 0.6, 185.8, 6.0},
    };
    // clang-format on
    for (const Block& b : blocks)
        addBlock(page, b);
    return sheet;
}

void fill(Report& sheet, const Values& values) {
    // Portrait is set when the sheet is filled, not in layout.
    sheet.page(QStringLiteral("Page1")).setOrientation(QPageLayout::Portrait);
    // fromRecord leaves photo null, so a caller that starts from a record must set the photo
    // itself.
    sheet.picture(QStringLiteral("imgLogo")).setPicture(values.photo);
    // Each box in fields() receives its member's text, trimmed as the header states.
    fillTexts(fields(), sheet, values);
}

// Each call builds a fresh layout, so two built descriptions share no boxes.
std::unique_ptr<Report> build(const Values& values) {
    auto sheet = layout();
    fill(*sheet, values);
    return sheet;
}

// Both PDF information entries take the sheet's name.
PdfInfo pdfInfo() {
    return PdfInfo{reportName, reportName};
}

// Reads the record through the same table fill uses, so record and page see one list of names; the
// photo stays null.
Values fromRecord(const Record& record) {
    return recordTexts(fields(), record);
}

} // namespace VehicleSheet
