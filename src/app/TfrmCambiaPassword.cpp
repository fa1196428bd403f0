/*
 * Builds the change-password dialog and checks a change in order: the old entry must match the
 * stored password, then the new entry must match its confirmation, and only then is the new one
 * stored. OK stays disabled until all three fields hold text. Success and Chiudi both go through
 * leave, back to frmPassword. The close box is ignored, and each show empties the fields.
 */
#include "app/TfrmCambiaPassword.h"

#include "app/AppArt.h"
#include "app/TfrmPassword.h"
#include "archive/Password.h"
#include "archive/StorageError.h"
#include "archive/TextRules.h"
#include "platform/Messages.h"
#include "ui/EnterChain.h"
#include "ui/FocusHighlight.h"
#include "ui/NamedControls.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

// Global instance through which the login window shows this dialog; null until assigned.
TfrmCambiaPassword* frmCambiaPassword = nullptr;

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmCambiaPassword"));
    setWindowTitle(QStringLiteral(" Cambia password"));
    setFixedSize(480, 270);

    imgTestata = new QLabel(this);
    imgTestata->setObjectName(QStringLiteral("imgTestata"));
    imgTestata->setGeometry(0, 0, 480, 70);
    imgTestata->setPixmap(AppArt::accessBanner(480, 70, QStringLiteral("Cambia password"),
                                               QStringLiteral("La nuova password vale dal prossimo accesso"),
                                               true));

    QFont bold = font();
    bold.setBold(true);
    // One labelled row. The frame lies 3 pixels outside the edit on every side (edit 228x30 at x
    // 228, frame 234x36 at x 225 and y-3), so FocusHighlight has a border around the field. Each
    // edit re-checks OK on a text change and on key release.
    const auto row = [&](QLabel*& label, QFrame*& frame, QLineEdit*& edit, const char* labelName,
                         const char* text, const char* frameName, const char* editName, int y) {
        label = new QLabel(QString::fromLatin1(text), this);
        label->setObjectName(QString::fromLatin1(labelName));
        label->setGeometry(24, y, 200, 30);
        frame = new QFrame(this);
        frame->setObjectName(QString::fromLatin1(frameName));
        frame->setGeometry(225, y - 3, 234, 36);
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(editName));
        edit->setGeometry(228, y, 228, 30);
        edit->setEchoMode(QLineEdit::Password);
        edit->setFont(bold);
        label->setBuddy(edit);
        FocusHighlight::bindFrame(edit, frame);
        connect(edit, &QLineEdit::textChanged, this, &TfrmCambiaPassword::updateOK);
        edit->installEventFilter(this);
    };
    row(lblRigo05, effPasswordOld, txtPasswordOld, "lblRigo05", "Vecchia password:", "effPasswordOld",
        "txtPasswordOld", 88);
    row(lblRigo06, effPasswordNew, txtPasswordNew, "lblRigo06", "Nuova password:", "effPasswordNew",
        "txtPasswordNew", 128);
    row(lblRigo07, effConferma, txtConferma, "lblRigo07", "Conferma nuova password:", "effConferma",
        "txtConferma", 168);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(268, 222, 90, 32);
    cmdOK->setEnabled(false);

    cmdEsci = new QPushButton(QStringLiteral("Chiudi"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    cmdEsci->setGeometry(366, 222, 90, 32);

    lblMemory = NamedControls::addCallerTag(this);

    setTabOrder(txtPasswordOld, txtPasswordNew);
    setTabOrder(txtPasswordNew, txtConferma);
    setTabOrder(txtConferma, cmdOK);
    setTabOrder(cmdOK, cmdEsci);
    EnterChain::link({txtPasswordOld, txtPasswordNew, txtConferma}, EnterChain::End::Wrap);
    connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);

    // Centres the dialog on the primary screen's free area. A 1920x1040 area at the origin has
    // centre (959,519); subtracting the rect centre (239,134) gives a top-left of (720,385). With
    // no primary screen the position stays as it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QString TfrmCambiaPassword::wrongOldPasswordMessage() {
    return QStringLiteral("Attenzione: vecchia password errata.");
}

QString TfrmCambiaPassword::mismatchMessage() {
    return QString::fromUtf16(
        u"Attenzione: la nuova password non è stata confermata correttamente. E' necessario "
        u"reinserire entrambi i valori.");
}

QString TfrmCambiaPassword::changeErrorMessage() {
    return QString::fromUtf16(u"Attenzione: si è verificato un errore durante la procedura di modifica della "
                              u"password. Si consiglia di reinstallare il software.");
}

QString TfrmCambiaPassword::successMessage() {
    return QStringLiteral("Modifica della password completata con successo.");
}

// Enabled only when no field is empty after TextRules::trim; whether the passwords match is left
// to cmdOKClick.
void TfrmCambiaPassword::updateOK() {
    cmdOK->setEnabled(!TextRules::trim(txtPasswordOld->text()).isEmpty() &&
                      !TextRules::trim(txtPasswordNew->text()).isEmpty() &&
                      !TextRules::trim(txtConferma->text()).isEmpty());
}

bool TfrmCambiaPassword::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease &&
        (watched == txtPasswordOld || watched == txtPasswordNew || watched == txtConferma))
        updateOK();
    return QWidget::eventFilter(watched, event);
}

// A StorageError from reading or storing is caught once: the reinstall advice is shown and the
// dialog stays open with its fields as typed. Only a stored new password reaches the success
// message.
void TfrmCambiaPassword::cmdOKClick() {
    try {
        // The stored password passes through lblMemory and is compared with
        // Password::normalizedEntry of the old entry.
        lblMemory->setText(Password::readStored());
        if (lblMemory->text() != Password::normalizedEntry(txtPasswordOld->text())) {
            Messages::show(this, MessageKind::Plain, wrongOldPasswordMessage());
            // Only the wrong field is cleared; the two new entries stay typed.
            txtPasswordOld->clear();
            txtPasswordOld->setFocus();
            return;
        }
        // Both new entries are compared after TextRules::trim. A mismatch empties both, since the
        // hidden echo gives no way to tell which one is wrong.
        if (TextRules::trim(txtPasswordNew->text()) != TextRules::trim(txtConferma->text())) {
            Messages::show(this, MessageKind::Plain, mismatchMessage());
            txtPasswordNew->clear();
            txtConferma->clear();
            txtPasswordNew->setFocus();
            return;
        }
        Password::store(txtPasswordNew->text());
    } catch (const StorageError&) {
        Messages::show(this, MessageKind::Plain, changeErrorMessage());
        return;
    }
    Messages::show(this, MessageKind::Plain, successMessage());
    leave();
}

void TfrmCambiaPassword::cmdEsciClick() {
    leave();
}

// Dereferences frmPassword, which must already exist when this dialog is left.
void TfrmCambiaPassword::leave() {
    frmPassword->txtPassword->clear();
    frmPassword->lblMemory->clear();
    frmPassword->show();
    hide();
}

// Runs on every show: the fields and lblMemory are emptied so an earlier attempt's entries never
// reappear, and typing starts at the old password.
void TfrmCambiaPassword::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    lblMemory->clear();
    txtPasswordOld->setFocus();
}

// Ignoring the close request leaves OK and Chiudi as the only ways out, and both return to the
// login window.
void TfrmCambiaPassword::closeEvent(QCloseEvent* event) {
    event->ignore();
}
