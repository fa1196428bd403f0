/*
 * Prints the fleet window's vehicle sheet. Its failure message is passed through
 * OwnerSheets::vehicleFailure.
 */
#include "print/TfrmStampaAutomezzo.h"

#include "print/OwnerSheets.h"

// The picture rectangle is the same one TfrmStampaScheda uses; the sheet is the vehicle one.
TfrmStampaAutomezzo::TfrmStampaAutomezzo(QWidget* owner)
    : SheetPrintWindow(owner, Output::Print,
                       printTexts(OwnerSheets::vehicleFailure(QStringLiteral(
                                      "Attenzione: la stampa del documento non è andata a buon fine.")),
                                  QRect(22, 26, 317, 198)),
                       OwnerSheets::vehicleSheet()) {
    setObjectName(QStringLiteral("frmStampaAutomezzo"));
}
