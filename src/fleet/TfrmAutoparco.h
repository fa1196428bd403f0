#pragma once

#include <QMainWindow>

class QLabel;

// The vehicle fleet window. Closing it hands control back to the launcher; it is
// hidden, never destroyed.
class TfrmAutoparco : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmAutoparco(QWidget* parent = nullptr);

    QLabel* lblTitoloApp;

protected:
    void closeEvent(QCloseEvent* event) override;
};

extern TfrmAutoparco* frmAutoparco;
