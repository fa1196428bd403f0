#pragma once

#include "print/SheetFields.h"
#include "report/ReportModel.h"
#include "report/ReportRenderer.h"

#include <QImage>
#include <QString>
#include <array>
#include <memory>

class Record;

// The vehicle sheet: one A4 page with the vehicle's photo across the top and its 32 values below.
namespace VehicleSheet {

inline const QString reportName = QStringLiteral("Scheda Veicolo");

// What the sheet prints. Texts are trimmed when they are put on the page.
struct Values {
    QString tipo, destinazione, marca, modello, targa, anno, colore, telaio, pneumatici, stato, chilometri,
        lettura, alimentazione, cilindrata, kw, ambiente, posti, portata, compagnia, telAssicuratore, polizza,
        incidenti, proprietario, autista, telAutista, meccanico, telMeccanico, scadRevisione, scadTagliando,
        scadAssicurazione, scadBollo, note;
    QImage photo; // printed in the picture box `imgLogo`
};

using Field = SheetField<Values>;

// The value boxes in the order they are filled.
const std::array<Field, 32>& fields();

// The page description as designed, every value box empty.
std::unique_ptr<report::Report> layout();

// Puts the values into the description, finding every box by its name.
void fill(report::Report& sheet, const Values& values);

// The description filled with `values`.
std::unique_ptr<report::Report> build(const Values& values);

// The document information of the sheet's PDF.
report::PdfInfo pdfInfo();

// The texts of a stored vehicle record (Parco_Automezzi.pro); the photo is left null.
Values fromRecord(const Record& record);

} // namespace VehicleSheet
