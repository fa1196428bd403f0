/*
 * Lays out the two-page work-order sheet and fills it. The front page has a frame, a logo, two
 * titles, the order's blocks and two vehicle photos. The back page has the damage, work, parts and
 * cost blocks, the customer's statement and two signature lines. Both pages come from Block tables
 * run through addBlock, which names every box after the value's name. fill sets the first page to
 * portrait, loads three pictures and copies 21 texts through the fields table. fromRecord reads a
 * record through that same table.
 */
#include "print/WorkOrderSheet.h"

namespace WorkOrderSheet {

using namespace report;

namespace {

const QColor bisque(0xFF, 0xE4, 0xC4);
const QColor whiteSmoke(0xF5, 0xF5, 0xF5);
const QColor lightSteelBlue(0xB0, 0xC4, 0xDE);
const QColor beige(0xF5, 0xF5, 0xDC);

// Bold is the default because captions and values are bold; only the statement and the page-number
// labels pass false.
FontSpec arial(double size, bool bold = true, bool italic = false) {
    return FontSpec{QStringLiteral("Arial"), size, bold, italic};
}

// The label takes an ObjectList, so it works on either page. Unlike the vehicle sheet's label it
// sets no colour, so the text box keeps its own.
TextBox& label(ObjectList& page, const QString& name, QRectF rect, const QString& text, FontSpec font,
               HAlign h = HAlign::Left, VAlign v = VAlign::Center) {
    TextBox& box = page.addText(name, rect);
    box.font = std::move(font);
    box.hAlign = h;
    box.vAlign = v;
    box.setText(text);
    return box;
}

// Lines get an empty name, and nothing here looks them up.
void hline(ObjectList& page, double left, double top, double width) {
    page.addLine(QString(), QLineF(left, top, left + width, top));
}

void vline(ObjectList& page, double left, double top, double height) {
    page.addLine(QString(), QLineF(left, top, left, top + height));
}

// Both pages get the same border, from 1 to 189 across and 1 to 269 down. The page-number label
// sits just below it, at 270.
void frame(ObjectList& page) {
    hline(page, 1, 1, 188);
    hline(page, 1, 269, 188);
    vline(page, 1, 1, 268);
    vline(page, 189, 1, 268);
}

// A value box that holds several lines: word wrap, top-aligned, inset a little more than the others.
struct Memo {
    // The memo box starts 1.8 below the top of the value area. For example, DESCRIZIONE DANNI has
    // an area 37 high and a memo 33.6 high, so the memo ends at 6 + 40.4 while the area ends at 6
    // + 42.
    double height;
    bool large = false; // the letterhead: 11 pt, with its own fill
};

struct Block {
    const char* caption;
    const char* value; // nullptr: a header strip with no value area
    // valueHeight is the height of the outlined value area; the photo strip, which has no value,
    // uses 0.
    double left, top, width, valueHeight;
    QColor header, outline;
    HAlign align;
    // When a memo is set, addBlock makes a wrapping, top-aligned box in place of the one-line
    // value box.
    std::optional<Memo> memo = std::nullopt;
    // Only STATO AVANZAMENTO LAVORI changes this, to 6.2.
    double valueOffset = 6.4;
};

void addBlock(ObjectList& page, const Block& b) {
    // FOTO DEL VEICOLO is the only block with no value, so its boxes are named hdrFoto and titFoto
    // and cannot collide with another block's names.
    const QString suffix = b.value ? QString::fromLatin1(b.value).mid(3) : QStringLiteral("Foto");
    RectBox& header = page.addRect(QStringLiteral("hdr") + suffix, QRectF(b.left, b.top, b.width, 4.8));
    header.fill = b.header;
    header.outline = b.outline;
    // The photo strip gets no whitesmoke area; its header stands alone above the two picture
    // boxes.
    if (b.value) {
        RectBox& area =
            page.addRect(QStringLiteral("box") + suffix, QRectF(b.left, b.top + 5.0, b.width, b.valueHeight));
        area.fill = whiteSmoke;
        area.outline = b.outline;
    }
    // The caption sits 0.4 below the top of the 4.8-high header, is 4 tall, and ends 0.4 short of
    // the strip's bottom.
    label(page, QStringLiteral("tit") + suffix, QRectF(b.left + 1, b.top + 0.4, b.width - 2, 4.0),
          QString::fromUtf8(b.caption), arial(10), b.align);
    if (!b.value)
        return;
    const QString name = QString::fromLatin1(b.value);
    if (b.memo) {
        // The fixed width of 176.8 fits every memo block, since each one starts at left 5 and is
        // 180 wide: 1.6 of inset on each side.
        TextBox& box = label(page, name, QRectF(b.left + 1.6, b.top + 6.8, 176.8, b.memo->height), QString(),
                             arial(b.memo->large ? 11 : 10), b.align, VAlign::Top);
        box.wordWrap = true;
        // Only the letterhead is filled beige, drawn over the whitesmoke area under it.
        if (b.memo->large)
            box.fill = beige;
    } else {
        label(page, name, QRectF(b.left + 1, b.top + b.valueOffset, b.width - 2, 4.0), QString(), arial(10),
              b.align);
    }
}

void front(Page& page) {
    const HAlign c = HAlign::Center;
    const HAlign l = HAlign::Left;
    const QColor& bq = bisque;
    const QColor& sb = lightSteelBlue;
    // clang-format off
    const Block blocks[] = {
        {"NUMERO",                       "txtNumScheda",      102,  22,  83,  6, bq, bq, c},
        {"DATA EMISSIONE",               "txtData",           102,  35,  83,  6, bq, bq, c},
        {"AZIENDA DI CARROZZERIA",       "txtAzienda",          5,  56, 180, 13, sb, sb, c, Memo{9.8, true}},
        {"TIPO VEICOLO",                 "txtVeicolo",          5,  78, 122,  6, sb, sb, l},
        {"TARGA",                        "txtTarga",          130,  78,  55,  6, sb, sb, l},
        {"MARCA E MODELLO",              "txtMarca",            5,  93, 122,  6, sb, sb, l},
        {"CHILOMETRAGGIO",               "txtChilometraggio", 130,  93,  55,  6, sb, sb, l},
        {"CLIENTE",                      "txtCliente",          5, 114, 122,  6, bq, sb, l},
        {"RECAPITO TELEFONICO",          "txtRecapito",       130, 114,  55,  6, bq, sb, l},
        {"ESTREMI PRATICA ASSICURATIVA", "txtPratica",          5, 135, 180,  6, sb, sb, l},
        {"TECNICO ASSEGNATO",            "txtTecnico",          5, 150, 180,  6, sb, sb, l},
        {"DATA INIZIO LAVORI",           "txtDataInizio",       5, 165,  75,  6, bq, bq, c},
        {"DATA FINE LAVORI",             "txtDataFine",       110, 165,  75,  6, bq, bq, c},
        {"FOTO DEL VEICOLO",             nullptr,               5, 185, 180,  0, sb, sb, c},
        {"STATO AVANZAMENTO LAVORI",     "txtStato",            5, 254, 180,  6, bq, sb, c, std::nullopt, 6.2},
    };
    // clang-format on
    frame(page);
    // Separators above the company block at 56, the customer row at 114, the claim row at 135 and
    // the photo strip at 185; each sits 4 or 5 above its block.
    for (double top : {51.0, 109.0, 130.0, 181.0})
        hline(page, 4, top, 182);
    // The logo's box is 90 by 42 at the top left, left of the titles, which start at 102.
    PictureBox& logo = page.addPicture(QStringLiteral("imgLogo"), QRectF(5, 4, 90, 42));
    logo.anchor = PictureBox::Anchor::TopLeft;
    label(page, QStringLiteral("titScheda"), QRectF(102, 4.2, 87, 8), QStringLiteral("SCHEDA DI INTERVENTO"),
          arial(18));
    label(page, QStringLiteral("titCarrozzeria"), QRectF(102, 13, 87, 8), QStringLiteral("CARROZZERIA"),
          arial(18));
    for (const Block& b : blocks)
        addBlock(page, b);
    // The photos are 89 wide each, at 5 and 96, with 2 between them. They run from 192 to 251
    // down, under the photo header and above the status block at 254.
    page.addPicture(QStringLiteral("picFotografia01"), QRectF(5, 192, 89, 59));
    page.addPicture(QStringLiteral("picFotografia02"), QRectF(96, 192, 89, 59));
    // The page count is fixed text, as the sheet always has two pages.
    label(page, QStringLiteral("txtPagina"), QRectF(1, 270, 188, 5), QStringLiteral("Pagina 1 di 2"),
          arial(9, false, true), HAlign::Center);
}

void back(Page& page) {
    const HAlign l = HAlign::Left;
    const QColor& bq = bisque;
    const QColor& sb = lightSteelBlue;
    // clang-format off
    const Block blocks[] = {
        {"DESCRIZIONE DANNI",              "txtDanni",       5,   6, 180, 37, sb, sb, l, Memo{33.6}},
        {"VERNICE",                        "txtVernice",     5,  52, 180,  6, sb, sb, l},
        {"INTERVENTI ESEGUITI",            "txtInterventi",  5,  67, 180, 61, sb, sb, l, Memo{57.6}},
        {"RICAMBI E MATERIALI UTILIZZATI", "txtRicambi",     5, 137, 180, 49, sb, sb, l, Memo{45.6}},
        {"MANODOPERA",                     "txtManodopera",  5, 195, 115,  6, sb, sb, l},
        {"TOTALE: €",                      "txtTotale",    128, 195,  57,  6, bq, bq, HAlign::Center},
        {"NOTE",                           "txtNote",        5, 210, 180,  6, sb, sb, l},
    };
    // clang-format on
    frame(page);
    // Every back-page block starts at left 5 except TOTALE, which shares the row at 195 with
    // MANODOPERA.
    for (const Block& b : blocks)
        addBlock(page, b);
    // The statement is not bold, unlike the captions and values.
    const FontSpec statement = arial(9, false);
    label(page, QStringLiteral("txtDichiarazione1"), QRectF(5, 225, 181, 5),
          QStringLiteral(
              "Il Cliente dichiara di aver preso visione degli interventi effettuati sul veicolo sopra "
              "descritto e di accettare il lavoro eseguito"),
          statement);
    // The first sentence is split by hand over two boxes 5 apart; the second sentence starts 7
    // lower, at 237.
    label(page, QStringLiteral("txtDichiarazione2"), QRectF(5, 230, 181, 5),
          QStringLiteral("e l\u2019importo indicato."), statement);
    label(page, QStringLiteral("txtDichiarazione3"), QRectF(5, 237, 181, 5),
          QStringLiteral(
              "Dichiara inoltre di aver ritirato il veicolo in data odierna in buono stato e conforme "
              "agli interventi descritti."),
          statement);
    label(page, QStringLiteral("titFirmaCarrozziere"), QRectF(5, 245, 81, 6.4),
          QStringLiteral("Firma del Carrozziere"), arial(12), HAlign::Center);
    label(page, QStringLiteral("titFirmaCliente"), QRectF(104, 245, 81, 6.4),
          QStringLiteral("Firma del Cliente"), arial(12), HAlign::Center);
    // The signature lines sit at 265, each under its 81-wide caption at left 5 or 104.
    hline(page, 5, 265, 81);
    hline(page, 104, 265, 81);
    label(page, QStringLiteral("txtPagina2"), QRectF(1, 270, 188, 5), QStringLiteral("Pagina 2 di 2"),
          arial(9, false, true), HAlign::Center);
}

} // namespace

// Pairs each value box name with its Values member; fill and fromRecord both walk this table, in
// this order.
const std::array<Field, 21>& fields() {
    static const std::array<Field, 21> list = {{
        {"txtNumScheda", &Values::numScheda},
        {"txtData", &Values::data},
        {"txtAzienda", &Values::azienda},
        {"txtCliente", &Values::cliente},
        {"txtRecapito", &Values::recapito},
        {"txtVeicolo", &Values::veicolo},
        {"txtTarga", &Values::targa},
        {"txtMarca", &Values::marca},
        {"txtChilometraggio", &Values::chilometraggio},
        {"txtTecnico", &Values::tecnico},
        {"txtPratica", &Values::pratica},
        {"txtDataInizio", &Values::dataInizio},
        {"txtDataFine", &Values::dataFine},
        {"txtStato", &Values::stato},
        {"txtDanni", &Values::danni},
        {"txtVernice", &Values::vernice},
        {"txtRicambi", &Values::ricambi},
        {"txtInterventi", &Values::interventi},
        {"txtManodopera", &Values::manodopera},
        {"txtTotale", &Values::totale},
        {"txtNote", &Values::note},
    }};
    return list;
}

// fill reaches the first page by its index 0, not by its name.
std::unique_ptr<Report> layout() {
    auto sheet = std::make_unique<Report>(reportName);
    front(sheet->addPage(QStringLiteral("pag01")));
    back(sheet->addPage(QStringLiteral("Page02")));
    return sheet;
}

void fill(Report& sheet, const Values& values) {
    // Only the first page is set to portrait here.
    sheet.page(0).setOrientation(QPageLayout::Portrait);
    // Each of the three picture boxes gets its own image from Values, looked up by the name front
    // gave it.
    sheet.picture(QStringLiteral("imgLogo")).setPicture(values.logo);
    sheet.picture(QStringLiteral("picFotografia01")).setPicture(values.photoA);
    sheet.picture(QStringLiteral("picFotografia02")).setPicture(values.photoB);
    // Boxes on both pages are found by name, so the back page's texts are filled as well.
    fillTexts(fields(), sheet, values);
}

std::unique_ptr<Report> build(const Values& values) {
    auto sheet = layout();
    fill(*sheet, values);
    return sheet;
}

// Both PDF information entries take the sheet's name.
PdfInfo pdfInfo() {
    return PdfInfo{reportName, reportName};
}

// The same table as fill, so the record texts map onto the same 21 boxes; the three pictures stay
// as Values leaves them.
Values fromRecord(const Record& record) {
    return recordTexts(fields(), record);
}

} // namespace WorkOrderSheet
