/*
 * Builds the login dialog, with one password field and the OK, Esci and Cambia password buttons.
 * OK compares the entry with the stored password; on a match it shows the launcher through
 * Launcher::show and hides itself. Esci quits through Termination, and Cambia password hands over
 * to frmCambiaPassword. The close box is ignored, so one of these buttons is the only way on.
 */
#include "app/TfrmPassword.h"

#include "app/AppArt.h"
#include "app/Termination.h"
#include "app/TfrmCambiaPassword.h"
#include "archive/Password.h"
#include "archive/StorageError.h"
#include "archive/TextRules.h"
#include "platform/Messages.h"
#include "ui/EnterChain.h"
#include "ui/FocusHighlight.h"
#include "ui/Launcher.h"
#include "ui/NamedControls.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

// Global instance that TfrmCambiaPassword::leave clears and shows again; null until assigned.
TfrmPassword* frmPassword = nullptr;

TfrmPassword::TfrmPassword(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral(" Torvale - Accesso al programma"));
    setFixedSize(480, 212);

    imgTestata = new QLabel(this);
    imgTestata->setObjectName(QStringLiteral("imgTestata"));
    imgTestata->setGeometry(0, 0, 480, 70);
    imgTestata->setPixmap(
        AppArt::accessBanner(480, 70, QStringLiteral("Torvale"),
                             QStringLiteral("Accesso riservato al personale della carrozzeria"), false));

    lblRigo05 = new QLabel(QStringLiteral("Immetti la password e premi OK."), this);
    lblRigo05->setObjectName(QStringLiteral("lblRigo05"));
    lblRigo05->setGeometry(24, 86, 432, 22);

    effPassword = new QFrame(this);
    effPassword->setObjectName(QStringLiteral("effPassword"));
    // The frame lies 3 pixels outside the field on every side (438x36 at 21,111 against 432x30 at
    // 24,114); this is the border FocusHighlight binds to the field below.
    effPassword->setGeometry(21, 111, 438, 36);

    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setGeometry(24, 114, 432, 30);
    txtPassword->setEchoMode(QLineEdit::Password);
    QFont bold = txtPassword->font();
    bold.setBold(true);
    txtPassword->setFont(bold);
    lblRigo05->setBuddy(txtPassword);

    btnCambiaPassword = new QPushButton(QStringLiteral("Cambia password"), this);
    btnCambiaPassword->setObjectName(QStringLiteral("btnCambiaPassword"));
    btnCambiaPassword->setGeometry(24, 164, 150, 32);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(268, 164, 90, 32);
    cmdOK->setEnabled(false);

    cmdEsci = new QPushButton(QStringLiteral("Esci"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    cmdEsci->setGeometry(366, 164, 90, 32);

    lblMemory = NamedControls::addCallerTag(this);

    FocusHighlight::bindFrame(txtPassword, effPassword);
    // Tab goes from the field to OK, then Esci, then Cambia password, although that button sits
    // leftmost.
    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, cmdEsci);
    setTabOrder(cmdEsci, btnCambiaPassword);

    connect(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::updateOK);
    txtPassword->installEventFilter(this);
    // Enter follows the same rule as the OK button: an entry that is empty after TextRules::trim
    // is ignored.
    EnterChain::onEnter(txtPassword, [this] {
        if (!TextRules::trim(txtPassword->text()).isEmpty())
            cmdOKClick();
    });
    connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QString TfrmPassword::wrongPasswordMessage() {
    return QStringLiteral("Attenzione: password errata.");
}

QString TfrmPassword::readErrorMessage() {
    return QString::fromUtf16(u"Attenzione: si è verificato un errore durante la procedura di lettura della "
                              u"password. Si consiglia di reinstallare il software.");
}

// OK is enabled only while the field is not empty after TextRules::trim; both textChanged and key
// release call this.
void TfrmPassword::updateOK() {
    cmdOK->setEnabled(!TextRules::trim(txtPassword->text()).isEmpty());
}

bool TfrmPassword::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtPassword && event->type() == QEvent::KeyRelease)
        updateOK();
    return QWidget::eventFilter(watched, event);
}

// A read failure shows the reinstall advice and leaves the entry in place for another try; no
// comparison is made against a password that could not be read.
void TfrmPassword::cmdOKClick() {
    try {
        lblMemory->setText(Password::readStored());
    } catch (const StorageError&) {
        Messages::show(this, MessageKind::Plain, readErrorMessage());
        return;
    }
    // The typed text is compared as Password::normalizedEntry turns it, the same form the change
    // dialog checks the old password against.
    if (lblMemory->text() == Password::normalizedEntry(txtPassword->text())) {
        Launcher::show();
        hide();
        return;
    }
    // A wrong entry is cleared and focused for a fresh attempt.
    Messages::show(this, MessageKind::Plain, wrongPasswordMessage());
    txtPassword->clear();
    txtPassword->setFocus();
}

void TfrmPassword::cmdEsciClick() {
    hide();
    Termination::quit();
}

// No fields are cleared here: frmCambiaPassword empties its own fields on show, and its leave
// empties this window's field on return.
void TfrmPassword::btnCambiaPasswordClick() {
    frmCambiaPassword->show();
    hide();
}

// Focus returns to the field every time the window shows, including the return from the change
// dialog.
void TfrmPassword::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    txtPassword->setFocus();
}

void TfrmPassword::closeEvent(QCloseEvent* event) {
    // No close box: the window is left only through its own buttons.
    event->ignore();
}
