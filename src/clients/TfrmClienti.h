#pragma once

#include "ui/ApplicationWindow.h"

// The client registry window.
class TfrmClienti : public ApplicationWindow {
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget* parent = nullptr);

    QLabel* lblTitoloApp;
};

extern TfrmClienti* frmClienti;
