#pragma once

#include "print/SheetFields.h"
#include "report/ReportModel.h"
#include "report/ReportRenderer.h"

#include <QImage>
#include <QString>
#include <array>
#include <memory>

class Record;

// The work-order sheet: two A4 pages printed front and back and handed to the customer.
namespace WorkOrderSheet {

inline const QString reportName = QStringLiteral("Scheda Intervento Carrozzeria");

// What the sheet prints. Texts are trimmed when they are put on the page.
struct Values {
    QString numScheda, data, azienda, cliente, recapito, veicolo, targa, marca, chilometraggio, tecnico,
        pratica, dataInizio, dataFine, stato, danni, vernice, ricambi, interventi, manodopera, totale, note;
    QImage logo;
    QImage photoA;
    QImage photoB;
};

using Field = SheetField<Values>;

// The value boxes in the order they are filled.
const std::array<Field, 21>& fields();

// The page description as designed, every value box empty.
std::unique_ptr<report::Report> layout();

// Puts the values into the description, finding every box by its name.
void fill(report::Report& sheet, const Values& values);

// The description filled with `values`.
std::unique_ptr<report::Report> build(const Values& values);

// The document information of the sheet's PDF.
report::PdfInfo pdfInfo();

// The texts of a stored work-order record (Schede_Interventi_Carrozzeria.pro); pictures left null.
Values fromRecord(const Record& record);

} // namespace WorkOrderSheet
