/*
 * Prints the owner window's work-order sheet with the common print texts and a plain failure
 * message.
 */
#include "print/TfrmStampaScheda.h"

#include "print/OwnerSheets.h"

TfrmStampaScheda::TfrmStampaScheda(QWidget* owner)
    : SheetPrintWindow(owner, Output::Print,
                       printTexts(QStringLiteral("Attenzione: la stampa non è andata a buon fine."),
                                  QRect(22, 26, 317, 198)),
                       OwnerSheets::workOrderSheet()) {
    setObjectName(QStringLiteral("frmStampaScheda"));
}
