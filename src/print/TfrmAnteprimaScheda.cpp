/*
 * Previews the owner window's work-order sheet, with a plain failure message and its own picture
 * rectangle.
 */
#include "print/TfrmAnteprimaScheda.h"

#include "print/OwnerSheets.h"

// The texts are the common preview ones; the sheet is the work-order one.
TfrmAnteprimaScheda::TfrmAnteprimaScheda(QWidget* owner)
    : SheetPrintWindow(
          owner, Output::Preview,
          previewTexts(QStringLiteral("Attenzione: la visualizzazione dell'anteprima di stampa non "
                                      "è andata a buon fine."),
                       QRect(22, 28, 319, 191)),
          OwnerSheets::workOrderSheet()) {
    setObjectName(QStringLiteral("frmAnteprimaScheda"));
}
