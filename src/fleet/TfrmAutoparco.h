#pragma once

#include "ui/ApplicationWindow.h"

// The vehicle fleet window.
class TfrmAutoparco : public ApplicationWindow {
    Q_OBJECT
public:
    explicit TfrmAutoparco(QWidget* parent = nullptr);

    QLabel* lblTitoloApp;
};

extern TfrmAutoparco* frmAutoparco;
