#pragma once

#include "lists/SummaryListWindow.h"

#include <array>

class QFrame;

// Finds work-order sheets by up to ten partial keys and lists them one line each; a double click
// opens a sheet in the window that opened the search (its owner, tag "interventi" in `lblMemory`).
// The filter panel and the result panel are never shown together: a search replaces the one with the
// other, and a new search needs a new window.
class TfrmTrovaInterventi : public SummaryListWindow {
    Q_OBJECT

public:
    explicit TfrmTrovaInterventi(QWidget* owner = nullptr);

    static inline const QString printedTitle = QStringLiteral("Riepilogo schede interventi in archivio");

    // Filter panel.
    QFrame* panAvvio;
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
    QPushButton* btnCerca;
    QPushButton* btnAnnulla;
    QLabel* lblConta;
    QLabel* lblAttendere;
    QLabel* lblMemory;

    // Result panel: the list part and its count.
    QFrame* panContainer;
    QLabel* lblTrovate;

    void FormShow() override;
    void btnCercaMouseDown();
    void btnCercaClick();

protected:
    QWidget* lineTarget() const override;
    void done(int result) override;

private:
    void buildFilterPanel();
    void buildResultPanel();
    // The ten filter boxes in the order of WorkOrderLists::searchKeys().
    std::array<QLineEdit*, 10> filters() const;
};
