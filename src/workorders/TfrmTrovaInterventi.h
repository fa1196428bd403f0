#pragma once

#include "lists/SearchWindow.h"

// Finds work-order sheets by up to ten partial keys and lists them one line each; a double click
// opens a sheet in the window that opened the search (its owner, tag "interventi" in `lblMemory`).
class TfrmTrovaInterventi : public SearchWindow {
    Q_OBJECT

public:
    explicit TfrmTrovaInterventi(QWidget* owner = nullptr);

    static inline const QString printedTitle = QStringLiteral("Riepilogo schede interventi in archivio");

    // The filter boxes, in the order of WorkOrderLists::searchKeys().
    QLineEdit* txtNumScheda;
    QLineEdit* txtData;
    QLineEdit* txtTecnico;
    QLineEdit* txtPratica;
    QLineEdit* txtCliente;
    QLineEdit* txtRecapito;
    QLineEdit* txtMarca;
    QLineEdit* txtTarga;
    QLineEdit* txtStato;
    QLineEdit* txtNote;
};
