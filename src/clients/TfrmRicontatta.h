#pragma once

#include "lists/SummaryListWindow.h"

// Lists every client whose sheet is marked to be called back, one line each with the outstanding
// issues, built afresh at every opening; a double click shows the client's sheet in the window that
// opened the list (its owner). There is no tag: the sheet always goes to the owner.
class TfrmRicontatta : public SummaryListWindow {
    Q_OBJECT

public:
    explicit TfrmRicontatta(QWidget* owner = nullptr);

    static inline const QString printedTitle = QStringLiteral("Riepilogo clienti da ricontattare");

    void FormShow() override;
};
