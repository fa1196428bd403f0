#pragma once

#include "lists/SearchWindow.h"

// Finds client sheets by up to ten partial keys and lists them one line each, sorted. A double click
// hands the chosen client to the window that opened the search (its owner), as the mode word in
// `lblMemory` says: "clienti", the whole sheet into the client window; "interventi", the client's
// name, telephone and vehicle into a work-order sheet. Any other word only closes the window.
class TfrmTrovaClienti : public SearchWindow {
    Q_OBJECT

public:
    explicit TfrmTrovaClienti(QWidget* owner = nullptr);

    static inline const QString printedTitle = QStringLiteral("Riepilogo clienti in archivio");
    static inline const QString tagClienti = QStringLiteral("clienti");
    static inline const QString tagInterventi = QStringLiteral("interventi");

protected:
    QWidget* lineTarget() const override;
    void openRecord(QWidget* target, const Record& record, qint64 position) override;
};
