#pragma once

#include "lists/SearchWindow.h"

#include <QColor>

// Finds vehicles by up to ten partial keys and lists them one line each, sorted. A double click hands
// the chosen vehicle to the window that opened the search (its owner), as the mode word in
// `lblMemory` says: "autoparco", the whole record into the fleet window; "clienti", the type, make
// and model, chassis, registration, fuel and plate into the vehicle boxes of a client sheet. Any
// other word only closes the window.
class TfrmTrovaAutomezzi : public SearchWindow {
    Q_OBJECT

public:
    explicit TfrmTrovaAutomezzi(QWidget* owner = nullptr);

    static inline const QString printedTitle = QStringLiteral("Riepilogo schede veicoli in archivio");
    static inline const QString tagAutoparco = QStringLiteral("autoparco");
    static inline const QString tagClienti = QStringLiteral("clienti");
    // The hint under the result list.
    static inline const QColor hintColour = QColor(0xDC, 0x14, 0x3C); // crimson

    // The filter boxes, in the order of FleetLists::searchKeys().
    QLineEdit* txtTipo;
    QLineEdit* txtDestinazione;
    QLineEdit* txtMarca;
    QLineEdit* txtModello;
    QLineEdit* txtTarga;
    QLineEdit* txtStato;
    QLineEdit* txtAutista; // the owner ("Proprietario:")
    QLineEdit* txtMeccanico;
    QLineEdit* txtProprietario; // the dealer ("Concessionario:")
    QLineEdit* txtNote;

protected:
    QWidget* lineTarget() const override;
    void openRecord(QWidget* target, const Record& record, qint64 position) override;
};
