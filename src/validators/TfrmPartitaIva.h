#pragma once

#include "validators/CheckDialog.h"

// The VAT number check: only digits can be typed into the 11-character box.
class TfrmPartitaIva : public CheckDialog {
    Q_OBJECT

public:
    // `initialText` is what the owner hands over (already trimmed); the window only reports a verdict.
    explicit TfrmPartitaIva(QWidget* owner, const QString& initialText = {});

    // Creates the window, runs it modally through the modal runner and discards it.
    static void open(QWidget* owner, const QString& initialText = {});

    QLineEdit* const txtPartitaIva;
};
