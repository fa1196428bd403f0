/*
 * Declares the login dialog with its controls public, so that the change-password dialog can clear
 * txtPassword and lblMemory, along with the global frmPassword through which it reaches them.
 */
#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The login window, the program's main window: only the right password leads to the launcher.
class TfrmPassword : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget* parent = nullptr);

    QLabel* imgTestata;
    QLabel* lblRigo05;
    QFrame* effPassword;
    QLineEdit* txtPassword;
    QPushButton* cmdOK;
    QPushButton* cmdEsci;
    QPushButton* btnCambiaPassword;
    // Holds the stored password read by cmdOKClick; it is cleared by TfrmCambiaPassword::leave,
    // not by this class.
    QLabel* lblMemory;

    static QString wrongPasswordMessage();
    static QString readErrorMessage();

    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateOK();
};

extern TfrmPassword* frmPassword;
