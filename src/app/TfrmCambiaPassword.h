/*
 * Declares the change-password dialog with its controls and message texts public, and the global
 * frmCambiaPassword through which the login window shows it.
 */
#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// Changes the access password: the old one, then the new one twice.
class TfrmCambiaPassword : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget* parent = nullptr);

    QLabel* imgTestata;
    QLabel* lblRigo05;
    QLabel* lblRigo06;
    QLabel* lblRigo07;
    QFrame* effPasswordOld;
    QFrame* effPasswordNew;
    QFrame* effConferma;
    QLineEdit* txtPasswordOld;
    QLineEdit* txtPasswordNew;
    QLineEdit* txtConferma;
    QPushButton* cmdOK;
    QPushButton* cmdEsci;
    // Holds the stored password during cmdOKClick; emptied on each show.
    QLabel* lblMemory;

    // Fixed texts that cmdOKClick shows through Messages::show, one for each outcome.
    static QString wrongOldPasswordMessage();
    static QString mismatchMessage();
    static QString changeErrorMessage();
    static QString successMessage();

    void cmdOKClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateOK();
    // Back to the login window, emptied.
    void leave();
};

extern TfrmCambiaPassword* frmCambiaPassword;
