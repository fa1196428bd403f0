#pragma once

#include "lists/SummaryListWindow.h"

// Lists every work-order sheet whose bill is still to be paid, one line each, built afresh at every
// opening; a double click opens a sheet in the window that opened the list (its owner). There is no
// tag: the sheet always goes to the owner.
class TfrmDaSaldare : public SummaryListWindow {
    Q_OBJECT

public:
    explicit TfrmDaSaldare(QWidget* owner = nullptr);

    static inline const QString reportName = QStringLiteral("Riepilogo conti non saldati");
    static inline const QString printedTitle = QStringLiteral("Riepilogo conti non saldati");

    void FormShow() override;
};
