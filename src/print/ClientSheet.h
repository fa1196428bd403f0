#pragma once

#include "print/SheetFields.h"
#include "report/ReportModel.h"
#include "report/ReportRenderer.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <memory>

class Record;

// The client sheet: one A4 page with 24 labelled rows about the client on screen and a footer with
// the moment it was printed.
namespace ClientSheet {

inline const QString reportName = QStringLiteral("Scheda informativa");

// The client window's texts the sheet prints. Each is trimmed before it goes into a row.
struct Values {
    QString cognome, nome, dataNasc, comuneNasc, provNasc, codiceDest, recapito, indirizzoRes, comuneRes,
        provRes, ditta, telCasa, telUff, telCel, pec, email, codFisc, partitaIva, carta, scadeCarta, iban,
        veicolo, marca, targa, immatricolazione, colore, alimentazione, questioni, note;
};

using Field = SheetField<Values>;

// Every text the sheet reads, with the control (and record field) it comes from.
const std::array<Field, 29>& fields();

struct Row {
    QString title; // "Cognome e nome:"
    QString value; // made of trimmed parts, not trimmed again
};

inline constexpr int rowCount = 24;

// The 24 rows in page order.
std::array<Row, rowCount> rows(const Values& values);

// The page description as designed: every row and the footer still empty.
std::unique_ptr<report::Report> layout();

// Puts the title, the 24 rows and the footer ("Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss",
// as on the list printouts) into the description, finding every box by its name.
void fill(report::Report& sheet, const Values& values, const QDateTime& printedAt);

// The description filled with `values`, printed now (the platform clock).
std::unique_ptr<report::Report> build(const Values& values);

// The document information of the sheet's PDF.
report::PdfInfo pdfInfo();

// Where the client window's Crea PDF writes: "Cliente.pdf" in the program folder.
QString pdfPath();

// Writes the filled sheet as a PDF to `path` (the client window's Crea PDF: pdfPath()). The file is
// replaced only once the whole document is written: when it cannot be (a read-only folder, a file
// held open by a viewer) the previous file stays as it was and report::ReportError tells why.
void writePdf(const report::Report& sheet, const QString& path);

// The message for a PDF that could not be written, `reason` being what writePdf threw.
QString pdfFailureMessage(const QString& path, const QString& reason);

// The texts of a stored client record (Clienti.pro).
Values fromRecord(const Record& record);

} // namespace ClientSheet
