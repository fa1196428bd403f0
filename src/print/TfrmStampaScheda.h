#pragma once

#include "print/SheetPrintWindow.h"

// Prints the work-order sheet shown in the owner window, as it is on screen.
class TfrmStampaScheda : public SheetPrintWindow {
    Q_OBJECT

public:
    explicit TfrmStampaScheda(QWidget* owner);
};
