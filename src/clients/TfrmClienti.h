#pragma once

#include <QMainWindow>

class QLabel;

// The client registry window. Closing it hands control back to the launcher; it is
// hidden, never destroyed.
class TfrmClienti : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget* parent = nullptr);

    QLabel* lblTitoloApp;

protected:
    void closeEvent(QCloseEvent* event) override;
};

extern TfrmClienti* frmClienti;
