#pragma once

#include "print/SheetPrintWindow.h"

// Prints the vehicle sheet shown in the fleet window, with its photo, as it is on screen.
class TfrmStampaAutomezzo : public SheetPrintWindow {
    Q_OBJECT

public:
    explicit TfrmStampaAutomezzo(QWidget* owner);
};
