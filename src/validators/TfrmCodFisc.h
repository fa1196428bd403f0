#pragma once

#include "validators/CheckDialog.h"

// The tax code check: the 16-character box is trimmed and upper-cased while the user types.
class TfrmCodFisc : public CheckDialog {
    Q_OBJECT

public:
    // `initialText` is what the owner hands over (already trimmed); the window only reports a verdict.
    explicit TfrmCodFisc(QWidget* owner, const QString& initialText = {});

    // Creates the window, runs it modally through the modal runner and discards it.
    static void open(QWidget* owner, const QString& initialText = {});

    QLineEdit* const txtCodFisc;
};
