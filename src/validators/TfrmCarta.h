#pragma once

#include "validators/CheckDialog.h"

// The payment-card check: only digits can be typed; a number handed over may hold blanks or signs.
class TfrmCarta : public CheckDialog {
    Q_OBJECT

public:
    // `initialText` is what the owner hands over (already trimmed); the window only reports a verdict.
    explicit TfrmCarta(QWidget* owner, const QString& initialText = {});

    // Creates the window, runs it modally through the modal runner and discards it.
    static void open(QWidget* owner, const QString& initialText = {});

    QLineEdit* const txtNumero;
};
