/*
 * Tests the login window and the change-password window against a password kept in unins000.dll in
 * the program folder, in the form that Password::scramble produces. LoginTest shows and activates
 * frmPassword; logIn types an entry, clicks OK and reports whether the launcher replaced the login
 * window. ChangeTest switches to frmCambiaPassword from the login window, and fill sets its three
 * boxes without key events. Each refusal or error is checked as exactly one plain message carrying
 * the exact text of the constants at the top. storedValue checks what the file holds after each
 * attempt.
 */
#include "AppTestSupport.h"

#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "app/TfrmPassword.h"
#include "archive/Password.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

namespace {

// Messages are compared word for word, so any change in their wording must be made here too.
const QString wrongPassword = QStringLiteral("Attenzione: password errata.");
const QString readError =
    QString::fromUtf16(u"Attenzione: si è verificato un errore durante la procedura di lettura "
                       u"della password. Si consiglia di reinstallare il software.");
const QString wrongOld = QStringLiteral("Attenzione: vecchia password errata.");
const QString mismatch =
    QString::fromUtf16(u"Attenzione: la nuova password non è stata confermata correttamente. "
                       u"E' necessario reinserire entrambi i valori.");
const QString changeError =
    QString::fromUtf16(u"Attenzione: si è verificato un errore durante la procedura di "
                       u"modifica della password. Si consiglia di reinstallare il software.");
const QString changed = QStringLiteral("Modifica della password completata con successo.");

class LoginTest : public ShellTest {
protected:
    void SetUp() override {
        frmPassword->show();
        // The window is activated because several tests read QApplication::focusWidget, which
        // follows the active window.
        activate(frmPassword);
    }

    // Types the entry and presses OK; true when the launcher took over.
    bool logIn(const QString& entry) {
        frmPassword->txtPassword->setText(entry);
        frmPassword->cmdOK->click();
        // Both parts count: a refused entry leaves the login window open and the launcher hidden.
        return frmAvvio->isVisible() && !frmPassword->isVisible();
    }
};

TEST_F(LoginTest, OpensWithAnEmptyEntryFocusedAndOKDisabled) {
    EXPECT_EQ(frmPassword->windowTitle(), QStringLiteral(" Torvale - Accesso al programma"));
    EXPECT_EQ(frmPassword->lblRigo05->text(), QStringLiteral("Immetti la password e premi OK."));
    EXPECT_EQ(frmPassword->txtPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(QApplication::focusWidget(), frmPassword->txtPassword);
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    EXPECT_EQ(frmPassword->minimumSize(), frmPassword->maximumSize());
    EXPECT_FALSE(frmPassword->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(frmAvvio->isVisible());
}

TEST_F(LoginTest, ComparesTheTrimmedUpperCasedEntryWithTheStoredPassword) {
    struct Case {
        const char16_t* stored;
        const char16_t* entry;
        bool accepted;
    };
    // The entry is trimmed and upper-cased, but the stored value is compared as it is, so a
    // password stored in lower case never matches. Upper-casing changes only a to z: é stays é, so
    // PERCHÉ cannot match perché, while "€uro È" becomes "€URO È" and matches.
    const Case cases[] = {
        {u"CHIAVEINIZIALE", u"CHIAVEINIZIALE", true},
        {u"CHIAVEINIZIALE", u"  chiaveIniziale \t", true},
        {u"CHIAVEINIZIALE", u"chiave iniziale", false},
        {u"CHIAVEINIZIALE", u"CHIAVEINIZIAL", false},
        {u"chiaveiniziale", u"chiaveiniziale", false}, // stored in lower case: never reachable
        {u"€URO È", u"€uro È", true},                  // Windows-1252 characters keep their identity
        {u"PERCHÉ", u"perché", false},                 // only a to z change case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.entry).toStdString());
        storePassword(QString::fromUtf16(c.stored));
        fakes.messages.clear();
        // An accepted case swaps the windows, so each case starts by putting the login window back
        // on screen.
        frmAvvio->hide();
        frmPassword->show();
        const bool accepted = logIn(QString::fromUtf16(c.entry));
        EXPECT_EQ(accepted, c.accepted);
        if (!c.accepted) {
            ASSERT_EQ(fakes.messages.size(), 1u);
            EXPECT_EQ(fakes.messages[0].kind, MessageKind::Plain);
            EXPECT_EQ(fakes.messages[0].text, wrongPassword);
            // A wrong password empties the entry and gives it the focus again.
            EXPECT_TRUE(frmPassword->txtPassword->text().isEmpty());
            EXPECT_EQ(frmPassword->focusWidget(), frmPassword->txtPassword);
        } else {
            EXPECT_TRUE(fakes.messages.empty());
        }
    }
}

TEST_F(LoginTest, AcceptsLongPasswordsInFull) {
    // 301 characters with the difference in the last one: refusing y and accepting z shows the
    // whole length takes part in the comparison.
    const QString longPassword = QString(300, QLatin1Char('K')) + QStringLiteral("Z");
    storePassword(longPassword);
    EXPECT_FALSE(logIn(QString(300, QLatin1Char('k')) + QStringLiteral("y")));
    EXPECT_TRUE(logIn(QString(300, QLatin1Char('k')) + QStringLiteral("z")));
}

TEST_F(LoginTest, ReadsAnOddLengthValueWithoutItsLastDigit) {
    // An odd count of hex digits: the extra trailing A is dropped, so the rest still reads as
    // SEGRETO, which the lower-case entry matches after upper-casing.
    storeRawValue(QByteArray(Password::scramble(u"SEGRETO").toLatin1() + "A"));
    EXPECT_TRUE(logIn(QStringLiteral("segreto")));
}

TEST_F(LoginTest, APasswordFileWithoutThePasswordAcceptsNothing) {
    // No file, an empty file, the section without the key, the key with an empty value, and the
    // key under another section. Each must act as a wrong password, not as a read error.
    const std::optional<QByteArray> files[] = {std::nullopt, QByteArray(), QByteArray("[Accesso]\r\n"),
                                               QByteArray("[Accesso]\r\nValore=\r\n"),
                                               QByteArray("[Altro]\r\nValore=5D60\r\n")};
    for (const std::optional<QByteArray>& content : files) {
        SCOPED_TRACE(content ? content->toStdString() : std::string("no file"));
        // Removed first so that the no-file case really has no file and each case starts only from
        // its own content.
        QFile::remove(folder.file(QStringLiteral("unins000.dll")));
        if (content)
            folder.writeFile(QStringLiteral("unins000.dll"), *content);
        fakes.messages.clear();
        // The usual password is typed, so only the missing value can make the login fail.
        EXPECT_FALSE(logIn(QStringLiteral("chiaveiniziale")));
        ASSERT_EQ(fakes.messages.size(), 1u);
        EXPECT_EQ(fakes.messages[0].kind, MessageKind::Plain);
        EXPECT_EQ(fakes.messages[0].text, wrongPassword);
    }
}

TEST_F(LoginTest, AnUnreadablePasswordFileShowsTheReadingErrorAndKeepsTheEntry) {
    // Two faults: a value holding G, which is not a hex digit, and a folder in place of the file.
    // Both give the read error instead of the wrong-password message.
    const auto unhexable = [this] { storeRawValue("5D6G"); };
    const auto directory = [this] { QDir(folder.path()).mkdir(QStringLiteral("unins000.dll")); };
    for (const auto& makeFault : {std::function<void()>(unhexable), std::function<void()>(directory)}) {
        makeFault();
        fakes.messages.clear();
        EXPECT_FALSE(logIn(QStringLiteral("chiaveiniziale")));
        ASSERT_EQ(fakes.messages.size(), 1u);
        EXPECT_EQ(fakes.messages[0].kind, MessageKind::Plain);
        EXPECT_EQ(fakes.messages[0].text, readError);
        // Unlike a wrong password, a read error keeps the entry as typed and leaves the window
        // open.
        EXPECT_EQ(frmPassword->txtPassword->text(), QStringLiteral("chiaveiniziale"));
        EXPECT_TRUE(frmPassword->isVisible());
        QFile::remove(folder.file(QStringLiteral("unins000.dll")));
    }
}

TEST_F(LoginTest, OKFollowsTheTrimmedEntryOnTypingAndOnKeyRelease) {
    QLineEdit* edit = frmPassword->txtPassword;
    // Blanks alone keep OK off because the entry is trimmed. One non-blank character, accented or
    // not, turns OK on, and deleting it turns OK off again.
    typeText(edit, QStringLiteral("  "));
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    typeText(edit, QStringLiteral("è"));
    EXPECT_TRUE(frmPassword->cmdOK->isEnabled());
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());

    // A change that raised no signal is caught up by the next key release.
    edit->blockSignals(true);
    edit->setText(QStringLiteral("x"));
    edit->blockSignals(false);
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    // A key release with no text change still updates OK, here to enabled because the entry now
    // holds x.
    QTest::keyRelease(edit, Qt::Key_Shift);
    EXPECT_TRUE(frmPassword->cmdOK->isEnabled());
}

// Enter on an entry of blanks does nothing, not even a message. With text it acts as OK, giving
// the wrong-password message or the launcher.
TEST_F(LoginTest, EnterLogsInOnlyWithANonEmptyEntry) {
    storePassword(QStringLiteral("CHIAVEINIZIALE"));
    typeText(frmPassword->txtPassword, QStringLiteral("   "));
    QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    EXPECT_TRUE(fakes.messages.empty());
    EXPECT_TRUE(frmPassword->isVisible());

    typeText(frmPassword->txtPassword, QStringLiteral("chiave"));
    // The keypad Enter key submits just as Return does.
    QTest::keyClick(frmPassword->txtPassword, Qt::Key_Enter);
    EXPECT_EQ(fakes.onlyMessage(), wrongPassword);

    typeText(frmPassword->txtPassword, QStringLiteral("chiaveiniziale"));
    QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(frmPassword->isVisible());
}

TEST_F(LoginTest, TheYellowFrameShowsWhileThePasswordHasTheFocus) {
    EXPECT_TRUE(frmPassword->effPassword->isVisible());
    // The frame is a widget painted yellow that is shown only while the entry holds the focus.
    EXPECT_EQ(frmPassword->effPassword->palette().color(QPalette::Window), QColor(Qt::yellow));
    frmPassword->cmdEsci->setFocus();
    EXPECT_FALSE(frmPassword->effPassword->isVisible());
    frmPassword->txtPassword->setFocus();
    EXPECT_TRUE(frmPassword->effPassword->isVisible());
}

TEST_F(LoginTest, EsciEndsTheProgramAndTheWindowCannotBeClosedOtherwise) {
    // close() is ignored: the window stays and nothing exits, so the Esci button is the only way
    // out.
    frmPassword->close();
    EXPECT_TRUE(frmPassword->isVisible());
    EXPECT_EQ(exits, 0);
    frmPassword->cmdEsci->click();
    EXPECT_EQ(exits, 1);
}

class ChangeTest : public LoginTest {
protected:
    void SetUp() override {
        // Something is typed in the login entry before the switch, so later tests can check it has
        // been cleared when they come back to the login window.
        LoginTest::SetUp();
        storePassword(QStringLiteral("CHIAVEINIZIALE"));
        frmPassword->txtPassword->setText(QStringLiteral("qualcosa"));
        frmPassword->btnCambiaPassword->click();
        activate(frmCambiaPassword);
    }

    void fill(const QString& oldPassword, const QString& newPassword, const QString& confirmation) {
        frmCambiaPassword->txtPasswordOld->setText(oldPassword);
        frmCambiaPassword->txtPasswordNew->setText(newPassword);
        frmCambiaPassword->txtConferma->setText(confirmation);
    }
};

TEST_F(ChangeTest, OpensInPlaceOfTheLoginWindowEmptied) {
    EXPECT_TRUE(frmCambiaPassword->isVisible());
    EXPECT_FALSE(frmPassword->isVisible());
    EXPECT_EQ(frmCambiaPassword->windowTitle(), QStringLiteral(" Cambia password"));
    for (QLineEdit* edit : {frmCambiaPassword->txtPasswordOld, frmCambiaPassword->txtPasswordNew,
                            frmCambiaPassword->txtConferma}) {
        EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    }
    EXPECT_EQ(QApplication::focusWidget(), frmCambiaPassword->txtPasswordOld);
    EXPECT_TRUE(frmCambiaPassword->effPasswordOld->isVisible());
    EXPECT_FALSE(frmCambiaPassword->effPasswordNew->isVisible());
    // All three boxes start empty, so OK starts disabled.
    EXPECT_FALSE(frmCambiaPassword->cmdOK->isEnabled());
    EXPECT_EQ(frmCambiaPassword->cmdEsci->text(), QStringLiteral("Chiudi"));
}

TEST_F(ChangeTest, StoresTheNewPasswordUpperCasedAndSendsTheUserBackToLogIn) {
    // The old password has a leading blank and the confirmation a trailing one; all three are
    // trimmed. The new password is stored upper-cased as NUOVA €, with € left as it is.
    fill(QStringLiteral(" chiaveiniziale"), QString::fromUtf16(u"nuova €"), QString::fromUtf16(u"nuova € "));
    frmCambiaPassword->cmdOK->click();

    ASSERT_EQ(fakes.messages.size(), 1u);
    EXPECT_EQ(fakes.messages[0].kind, MessageKind::Plain);
    EXPECT_EQ(fakes.messages[0].text, changed);
    // The file now holds the scrambled form of the trimmed, upper-cased new password.
    EXPECT_EQ(storedValue(), Password::scramble(QString::fromUtf16(u"NUOVA €")));
    EXPECT_FALSE(frmCambiaPassword->isVisible());
    EXPECT_TRUE(frmPassword->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible()); // a change is not a login
    EXPECT_TRUE(frmPassword->txtPassword->text().isEmpty());
    EXPECT_TRUE(frmPassword->lblMemory->text().isEmpty());
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    EXPECT_EQ(frmPassword->focusWidget(), frmPassword->txtPassword);

    fakes.messages.clear();
    // After the change the old password fails and the new one works in any a to z casing.
    EXPECT_FALSE(logIn(QStringLiteral("chiaveiniziale")));
    EXPECT_TRUE(logIn(QString::fromUtf16(u"Nuova €")));
}

TEST_F(ChangeTest, RefusalsKeepTheWindowOpenAndThePasswordUnchanged) {
    struct Case {
        const char* name;
        const char16_t* oldPassword;
        const char16_t* newPassword;
        const char16_t* confirmation;
        QString message;
        QString oldAfter, newAfter, confirmationAfter;
        QWidget* focus;
    };
    // The old password is checked first: a wrong one clears only its own box and takes the focus.
    // New and confirmation are compared exactly, before any upper-casing, so Nuova and nuova do
    // not match. A mismatch clears both new boxes and focuses the first of them, keeping the old
    // one.
    const Case cases[] = {
        {"wrong old", u"chiave", u"nuova", u"nuova", wrongOld, QString(), QStringLiteral("nuova"),
         QStringLiteral("nuova"), frmCambiaPassword->txtPasswordOld},
        {"case mismatch", u"chiaveiniziale", u"Nuova", u"nuova", mismatch, QStringLiteral("chiaveiniziale"),
         QString(), QString(), frmCambiaPassword->txtPasswordNew},
        {"mismatch", u"chiaveiniziale", u"nuova", u"nuove", mismatch, QStringLiteral("chiaveiniziale"),
         QString(), QString(), frmCambiaPassword->txtPasswordNew},
    };
    // Read once: every case must leave the file just as it was before the first.
    const QString before = storedValue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fakes.messages.clear();
        fill(QString::fromUtf16(c.oldPassword), QString::fromUtf16(c.newPassword),
             QString::fromUtf16(c.confirmation));
        frmCambiaPassword->cmdOK->click();
        ASSERT_EQ(fakes.messages.size(), 1u);
        EXPECT_EQ(fakes.messages[0].kind, MessageKind::Plain);
        EXPECT_EQ(fakes.messages[0].text, c.message);
        EXPECT_EQ(frmCambiaPassword->txtPasswordOld->text(), c.oldAfter);
        EXPECT_EQ(frmCambiaPassword->txtPasswordNew->text(), c.newAfter);
        EXPECT_EQ(frmCambiaPassword->txtConferma->text(), c.confirmationAfter);
        EXPECT_EQ(frmCambiaPassword->focusWidget(), c.focus);
        EXPECT_TRUE(frmCambiaPassword->isVisible());
        EXPECT_FALSE(frmPassword->isVisible());
        // A refusal never writes the file.
        EXPECT_EQ(storedValue(), before);
    }
}

TEST_F(ChangeTest, WithoutAStoredPasswordTheOldOneIsAlwaysWrong) {
    // With the file gone the old password cannot match, so the change is refused as a wrong old
    // password.
    QFile::remove(folder.file(QStringLiteral("unins000.dll")));
    fill(QStringLiteral("chiaveiniziale"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    frmCambiaPassword->cmdOK->click();
    EXPECT_EQ(fakes.onlyMessage(), wrongOld);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("unins000.dll")))); // never created
}

TEST_F(ChangeTest, AnUnreadablePasswordFileShowsTheChangeError) {
    // The same two faults as in the login test. Here a file already exists, so it is removed
    // before the folder takes its name, and the error leaves the new password in its box.
    const auto unhexable = [this] { storeRawValue("5D6G"); };
    const auto directory = [this] {
        QFile::remove(folder.file(QStringLiteral("unins000.dll")));
        QDir(folder.path()).mkdir(QStringLiteral("unins000.dll"));
    };
    for (const auto& makeFault : {std::function<void()>(unhexable), std::function<void()>(directory)}) {
        makeFault();
        fakes.messages.clear();
        fill(QStringLiteral("chiaveiniziale"), QStringLiteral("nuova"), QStringLiteral("nuova"));
        frmCambiaPassword->cmdOK->click();
        ASSERT_EQ(fakes.messages.size(), 1u);
        EXPECT_EQ(fakes.messages[0].kind, MessageKind::Plain);
        EXPECT_EQ(fakes.messages[0].text, changeError);
        EXPECT_TRUE(frmCambiaPassword->isVisible());
        EXPECT_EQ(frmCambiaPassword->txtPasswordNew->text(), QStringLiteral("nuova"));
    }
}

TEST_F(ChangeTest, AFailedWriteShowsTheChangeErrorAndKeepsTheOldPassword) {
    fill(QStringLiteral("chiaveiniziale"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    {
        // The limit ends with the block, before the file is read back to show that it still holds
        // the old password.
        FileSizeLimit limit(8); // the old password reads; the new file cannot be written
        frmCambiaPassword->cmdOK->click();
    }
    ASSERT_EQ(fakes.messages.size(), 1u);
    EXPECT_EQ(fakes.messages[0].kind, MessageKind::Plain);
    EXPECT_EQ(fakes.messages[0].text, changeError);
    EXPECT_TRUE(frmCambiaPassword->isVisible());
    // Still the scrambled form of the old password.
    EXPECT_EQ(storedValue(), Password::scramble(u"CHIAVEINIZIALE"));
}

TEST_F(ChangeTest, EnterCyclesThroughTheThreeBoxesAndNeverChanges) {
    fill(QStringLiteral("chiaveiniziale"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    const QString before = storedValue();
    // The focus starts on the old box. Return moves it to New, Confirmation, Old and New again,
    // and the yellow frames follow it. Even with three filled, matching boxes, Return never
    // submits.
    QWidget* expected[] = {frmCambiaPassword->txtPasswordNew, frmCambiaPassword->txtConferma,
                           frmCambiaPassword->txtPasswordOld, frmCambiaPassword->txtPasswordNew};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    EXPECT_TRUE(fakes.messages.empty());
    EXPECT_EQ(storedValue(), before);
    EXPECT_TRUE(frmCambiaPassword->effPasswordNew->isVisible());
    EXPECT_FALSE(frmCambiaPassword->effPasswordOld->isVisible());
    EXPECT_FALSE(frmCambiaPassword->effConferma->isVisible());
}

TEST_F(ChangeTest, OKNeedsAllThreeBoxes) {
    struct Case {
        const char16_t* oldPassword;
        const char16_t* newPassword;
        const char16_t* confirmation;
        bool enabled;
    };
    // Each box is trimmed on its own, so one blank or empty box keeps OK off. The values need not
    // match for OK to be enabled; the match is checked on the click.
    const Case cases[] = {{u"a", u"b", u"c", true},
                          {u" ", u"b", u"c", false},
                          {u"a", u"\t", u"c", false},
                          {u"a", u"b", u"", false},
                          {u"€", u"è", u"ù", true}};
    for (const Case& c : cases) {
        fill(QString::fromUtf16(c.oldPassword), QString::fromUtf16(c.newPassword),
             QString::fromUtf16(c.confirmation));
        EXPECT_EQ(frmCambiaPassword->cmdOK->isEnabled(), c.enabled)
            << QString::fromUtf16(c.newPassword).toStdString();
    }
    // Filling the boxes by typing: OK stays off until the third box has text.
    fill({}, {}, {});
    typeText(frmCambiaPassword->txtPasswordOld, QStringLiteral("a"));
    typeText(frmCambiaPassword->txtPasswordNew, QStringLiteral("b"));
    EXPECT_FALSE(frmCambiaPassword->cmdOK->isEnabled());
    typeText(frmCambiaPassword->txtConferma, QStringLiteral("b"));
    EXPECT_TRUE(frmCambiaPassword->cmdOK->isEnabled());
}

TEST_F(ChangeTest, ChiudiReturnsToAnEmptyLoginAndAReopenedWindowStartsEmpty) {
    fill(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"));
    frmCambiaPassword->close(); // no close box: ignored
    EXPECT_TRUE(frmCambiaPassword->isVisible());
    frmCambiaPassword->cmdEsci->click();
    EXPECT_FALSE(frmCambiaPassword->isVisible());
    EXPECT_TRUE(frmPassword->isVisible());
    EXPECT_TRUE(frmPassword->txtPassword->text().isEmpty());
    EXPECT_TRUE(fakes.messages.empty());

    // Reopening from the login window empties the boxes again and puts the focus back on the old
    // box.
    frmPassword->btnCambiaPassword->click();
    EXPECT_TRUE(frmCambiaPassword->txtPasswordOld->text().isEmpty());
    EXPECT_TRUE(frmCambiaPassword->txtConferma->text().isEmpty());
    EXPECT_EQ(frmCambiaPassword->focusWidget(), frmCambiaPassword->txtPasswordOld);
}

} // namespace
