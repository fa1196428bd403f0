#pragma once

#include "print/SheetPrintWindow.h"

// Shows the work-order sheet of the owner window in the preview, as it will print.
class TfrmAnteprimaScheda : public SheetPrintWindow {
    Q_OBJECT

public:
    explicit TfrmAnteprimaScheda(QWidget* owner);
};
