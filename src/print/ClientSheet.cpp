/*
 * Builds the client sheet as a report description and fills it. layout() places the folder
 * picture, the title, 24 label and value box pairs, two lines and the footer, naming each box;
 * fill() finds those boxes again by the same names, so rowName must give the same names in both.
 * build() chains the two with the platform clock, and writePdf prepares the pages before writing
 * them. The fields() table ties each text to its window control and record field, and fromRecord
 * reads a stored record through it.
 */
#include "print/ClientSheet.h"

#include "platform/Clock.h"
#include "platform/ProgramFolder.h"
#include "print/SummaryListSheet.h"
#include "report/ReportLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

namespace ClientSheet {

using namespace report;

namespace {

// darkOrange fills the title and footer bands, and teal fills the row labels.
const QColor darkOrange(0xFF, 0x8C, 0x00);
const QColor teal(0x00, 0x80, 0x80);

// Pads the number to two digits: rowName("titCampo", 3) gives "titCampo03". Numbers from 100 up
// keep all their digits, but rowCount stays under that.
QString rowName(const char* prefix, int n) {
    return QLatin1StringView(prefix) + QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// Every box gets vertical centring and Arial. The reference is returned so a caller can set more,
// as layout() does with padding.
TextBox& box(Page& page, const QString& name, QRectF rect, double points, QColor color, QColor fill,
             HAlign h) {
    TextBox& text = page.addText(name, rect);
    text.font = FontSpec{QStringLiteral("Arial"), points, false};
    text.color = color;
    text.fill = fill;
    text.hAlign = h;
    text.vAlign = VAlign::Center;
    return text;
}

// The yellow folder beside the title: a back with a tab, a paper sticking out, the front flap.
QImage folderPicture() {
    // A transparent background leaves everything outside the folder's outline see-through on the
    // page.
    QImage image(170, 130, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor edge(0xB0, 0x7A, 0x00);
    p.setPen(QPen(edge, 3));

    // The back is drawn first, so the paper and the front flap cover it. Its tab runs from x 14 to
    // 58 and slopes down to the body's top edge at y 24.
    QPainterPath back;
    back.moveTo(8, 28);
    back.lineTo(8, 16);
    back.quadTo(8, 10, 14, 10);
    back.lineTo(58, 10);
    back.lineTo(70, 24);
    back.lineTo(156, 24);
    back.quadTo(162, 24, 162, 30);
    back.lineTo(162, 118);
    back.lineTo(8, 118);
    back.closeSubpath();
    p.setBrush(QColor(0xF2, 0xB7, 0x05));
    p.drawPath(back);

    p.setPen(QPen(QColor(0x9E, 0x9E, 0x9E), 2));
    p.setBrush(Qt::white);
    // The paper spans y 32 to 92, and the front begins at y 50, so only its upper 18 pixels stick
    // out above the flap.
    p.drawRect(QRectF(22, 32, 126, 60));

    // The flap is wider at the top (x 4 to 166) than at the bottom (x 12 to 158) and overlaps the
    // back's lower edge, which ends at y 118.
    QPainterPath front;
    front.moveTo(4, 50);
    front.lineTo(166, 50);
    front.lineTo(158, 122);
    front.lineTo(12, 122);
    front.closeSubpath();
    // The gradient runs over the flap's own height, from y 50 to 122, light at the top and darker
    // below.
    QLinearGradient shade(0, 50, 0, 122);
    shade.setColorAt(0, QColor(0xFF, 0xD8, 0x4D));
    shade.setColorAt(1, QColor(0xF5, 0xB8, 0x00));
    p.setPen(QPen(edge, 3));
    p.setBrush(shade);
    p.drawPath(front);
    return image;
}

QString t(QStringView text) {
    return TextRules::trim(text);
}

} // namespace

// The array size must equal the number of entries: a shorter list still compiles, leaving trailing
// entries with a null name and member.
const std::array<Field, 29>& fields() {
    static const std::array<Field, 29> list = {{
        {"txtCognome", &Values::cognome},
        {"txtNome", &Values::nome},
        {"txtDataNasc", &Values::dataNasc},
        {"txtComuneNasc", &Values::comuneNasc},
        {"txtProvNasc", &Values::provNasc},
        {"txtCodiceDest", &Values::codiceDest},
        {"txtRecapito", &Values::recapito},
        {"txtIndirizzoRes", &Values::indirizzoRes},
        {"txtComuneRes", &Values::comuneRes},
        {"txtProvRes", &Values::provRes},
        {"txtDitta", &Values::ditta},
        {"txtTelCasa", &Values::telCasa},
        {"txtTelUff", &Values::telUff},
        {"txtTelCel", &Values::telCel},
        {"txtPec", &Values::pec},
        {"txtEmail", &Values::email},
        {"txtCodFisc", &Values::codFisc},
        {"txtPartitaIva", &Values::partitaIva},
        {"txtCarta", &Values::carta},
        {"txtScadeCarta", &Values::scadeCarta},
        {"txtIban", &Values::iban},
        {"txtVeicolo", &Values::veicolo},
        {"txtMarca", &Values::marca},
        {"txtTarga", &Values::targa},
        {"txtImmatricolazione", &Values::immatricolazione},
        {"txtColore", &Values::colore},
        {"txtAlimentazione", &Values::alimentazione},
        {"txtQuestioni", &Values::questioni},
        {"txtNote", &Values::note},
    }};
    return list;
}

// The 29 texts make 24 rows. Three rows join two texts with one blank, and two rows join them with
// fixed separators. Example: cognome " A " and nome "B" give "A B"; two empty texts give a single
// blank.
std::array<Row, rowCount> rows(const Values& v) {
    const QString blank = QStringLiteral(" ");
    return {{
        {QStringLiteral("Cognome e nome:"), t(v.cognome) + blank + t(v.nome)},
        {QStringLiteral("Data di nascita:"), t(v.dataNasc)},
        {QStringLiteral("Comune di nascita:"), t(v.comuneNasc) + blank + t(v.provNasc)},
        {QStringLiteral("Codice Destinatario:"), t(v.codiceDest)},
        {QStringLiteral("Telefono preferenziale:"), t(v.recapito)},
        {QStringLiteral("Indirizzo di residenza:"), t(v.indirizzoRes)},
        {QStringLiteral("Comune di residenza:"), t(v.comuneRes) + blank + t(v.provRes)},
        {QStringLiteral("Denominazione Ditta:"), t(v.ditta)},
        {QStringLiteral("Tel. casa:"), t(v.telCasa)},
        {QStringLiteral("Tel. ufficio:"), t(v.telUff)},
        {QStringLiteral("Tel. cellulare:"), t(v.telCel)},
        {QStringLiteral("Indirizzo PEC:"), t(v.pec)},
        {QStringLiteral("E-mail:"), t(v.email)},
        {QStringLiteral("Codice fiscale:"), t(v.codFisc)},
        {QStringLiteral("Partita IVA:"), t(v.partitaIva)},
        {QStringLiteral("Carta di credito:"),
         QStringLiteral("N. ") + t(v.carta) + QStringLiteral("  -  Scadenza: ") + t(v.scadeCarta)},
        {QStringLiteral("IBAN:"), t(v.iban)},
        {QStringLiteral("Tipo veicolo:"), t(v.veicolo)},
        {QStringLiteral("Marca e modello:"), t(v.marca)},
        {QStringLiteral("Targa:"), t(v.targa)},
        {QStringLiteral("Data immatricolazione:"),
         t(v.immatricolazione) + QStringLiteral("  -  Telaio: ") + t(v.colore)},
        {QStringLiteral("Alimentazione:"), t(v.alimentazione)},
        {QStringLiteral("Questioni in sospeso:"), t(v.questioni)},
        {QStringLiteral("Note:"), t(v.note)},
    }};
}

// Rows step down by 10: row 1 is at 24, and row 24 spans 254 to 260, just above the line at 265
// and the footer at 269. Labels span x 3 to 55, and values span x 60 to 188.
std::unique_ptr<Report> layout() {
    auto sheet = std::make_unique<Report>(reportName);
    Page& page = sheet->addPage(QStringLiteral("Page1"));

    page.addPicture(QStringLiteral("imgCartella"), QRectF(3, 3, 17, 13)).setPicture(folderPicture());
    box(page, QStringLiteral("txtTitolo"), QRectF(23, 3, 165, 9), 16, Qt::white, darkOrange, HAlign::Center);
    // The lines have no name because fill() never looks them up.
    page.addLine(QString(), QLineF(23, 16, 188, 16));
    for (int n = 1; n <= rowCount; ++n) {
        const double top = 24 + 10 * (n - 1);
        box(page, rowName("titCampo", n), QRectF(3, top, 52, 6), 9, Qt::white, teal, HAlign::Left).padding =
            1;
        box(page, rowName("txtCampo", n), QRectF(60, top, 128, 6), 10, Qt::black, QColor(), HAlign::Left);
    }
    page.addLine(QString(), QLineF(3, 265, 188, 265));
    box(page, QStringLiteral("txtCalce"), QRectF(3, 269, 185, 6), 10, Qt::white, darkOrange, HAlign::Center);
    return sheet;
}

// Every box is found by the name layout() gave it, so renaming a box on one side alone breaks the
// other.
void fill(Report& sheet, const Values& values, const QDateTime& printedAt) {
    sheet.page(QStringLiteral("Page1")).setOrientation(QPageLayout::Portrait);
    sheet.text(QStringLiteral("txtTitolo")).setText(QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"));
    const std::array<Row, rowCount> all = rows(values);
    for (int n = 1; n <= rowCount; ++n) {
        // Row number n is stored at index n - 1: row 1 is all[0].
        const Row& row = all[static_cast<std::size_t>(n - 1)];
        sheet.text(rowName("titCampo", n)).setText(row.title);
        sheet.text(rowName("txtCampo", n)).setText(row.value);
    }
    sheet.text(QStringLiteral("txtCalce")).setText(SummaryListSheet::printedText(printedAt));
}

std::unique_ptr<Report> build(const Values& values) {
    auto sheet = layout();
    // Clock::now() is the only time source, so the footer shows the moment of building.
    fill(*sheet, values, Clock::now());
    return sheet;
}

PdfInfo pdfInfo() {
    // Both fields of the document information get the report's name.
    return PdfInfo{reportName, reportName};
}

QString pdfPath() {
    // Goes through ProgramFolder, so a test that calls setPath redirects the file too.
    return ProgramFolder::file(QStringLiteral("Cliente.pdf"));
}

void writePdf(const Report& sheet, const QString& path) {
    // The pages are laid out by prepare() first, and only then handed to the PDF writer.
    report::writePdf(prepare(sheet), path, pdfInfo());
}

QString pdfFailureMessage(const QString& path, const QString& reason) {
    const QFileInfo file(path);
    // The folder is shown with the platform's separators and the file by its bare name. Example:
    // "/d/Cliente.pdf" gives folder "/d" and file "Cliente.pdf". The "Dettagli" part is appended
    // only when reason is not empty.
    return QStringLiteral("Attenzione: non è stato possibile creare il file PDF della scheda.\r\n\r\n"
                          "Verificare che nella cartella ") +
           QDir::toNativeSeparators(file.absolutePath()) +
           QStringLiteral(" si possa scrivere e che il file ") + file.fileName() +
           QStringLiteral(" non sia aperto in un altro programma: il file precedente è rimasto com'era.") +
           (reason.isEmpty() ? QString() : QStringLiteral("\r\n\r\nDettagli: ") + reason);
}

Values fromRecord(const Record& record) {
    // Each record field is named after its control, minus "txt": "txtCognome" is read from
    // "Cognome".
    return recordTexts(fields(), record);
}

} // namespace ClientSheet
