#pragma once

#include "print/SheetPrintWindow.h"

// Shows the vehicle sheet of the fleet window in the preview, as it will print.
class TfrmAnteprimaAutomezzo : public SheetPrintWindow {
    Q_OBJECT

public:
    explicit TfrmAnteprimaAutomezzo(QWidget* owner);
};
