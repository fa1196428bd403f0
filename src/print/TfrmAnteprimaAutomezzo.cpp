/*
 * Previews the fleet window's vehicle sheet. Its failure warning is the general text passed
 * through OwnerSheets::vehicleFailure.
 */
#include "print/TfrmAnteprimaAutomezzo.h"

#include "print/OwnerSheets.h"

// The preview texts are shared by all preview windows; this window supplies only its failure
// message and its picture rectangle.
TfrmAnteprimaAutomezzo::TfrmAnteprimaAutomezzo(QWidget* owner)
    : SheetPrintWindow(owner, Output::Preview,
                       previewTexts(OwnerSheets::vehicleFailure(QStringLiteral(
                                        "Attenzione: la visualizzazione dell'anteprima di stampa "
                                        "del documento non è andata a buon fine.")),
                                    QRect(21, 30, 320, 186)),
                       OwnerSheets::vehicleSheet()) {
    setObjectName(QStringLiteral("frmAnteprimaAutomezzo"));
}
