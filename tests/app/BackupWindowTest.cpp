/*
 * Tests the backup window and the launcher's part in it: creating a verified backup with progress,
 * remembering its folder, refusing a missing folder, restoring only on Yes, refusing a damaged
 * backup, and offering a backup on close when the last one is too old. Each test starts from a
 * filled program folder, logs in through the password window to reach the launcher, and fixes the
 * clock so backup names and shown dates are predictable. withWindow opens the window by clicking
 * the launcher's picture, and the faked dialog hook drives it and closes it.
 */
#include "AppTestSupport.h"

#include "app/TfrmAvvio.h"
#include "app/TfrmPassword.h"
#include "archive/IniFile.h"
#include "backup/Backup.h"
#include "backup/BackupSettings.h"
#include "backup/ShopFixture.h"
#include "backup/TfrmCopiaSicurezza.h"
#include "platform/Clock.h"
#include "ui/ClickLabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The fixed time gives every backup name its date and time part, and the shown date of the last
// backup.
const QDateTime now(QDate(2026, 3, 14), QTime(9, 30));
// The contents summary expected of every backup of the filled folder, used by both the success
// message and the restore question.
const QString holds = QStringLiteral("Schede interventi: 3\nClienti: 2\nVeicoli: 1\nFoto: 3\nAllegati: 1");

class BackupWindowTest : public ShellTest {
protected:
    void SetUp() override {
        fillShop(folder.path());
        storePassword(QStringLiteral("CHIAVE"));
        frmPassword->show();
        // Typed in lower case against an upper-case stored password; the launcher must still open,
        // as the next line requires.
        frmPassword->txtPassword->setText(QStringLiteral("chiave"));
        frmPassword->cmdOK->click();
        ASSERT_TRUE(frmAvvio->isVisible());
        // Set after the login so only the backup work sees the fixed time.
        Clock::setSource([] { return now; });
        ASSERT_TRUE(backups.isValid());
    }
    void TearDown() override { Clock::setSource({}); }

    // Opens the window from the launcher and hands it to `drive`.
    void withWindow(const std::function<void(TfrmCopiaSicurezza&)>& drive) {
        int opened = 0;
        // Stands in for running the dialog modally: the window is driven, closed, and its result
        // returned as the dialog's.
        fakes.onDialog = [&](QDialog& dialog) {
            auto* window = qobject_cast<TfrmCopiaSicurezza*>(&dialog);
            EXPECT_NE(window, nullptr) << dialog.windowTitle().toStdString();
            // Any other dialog is refused with 0 so the test fails instead of hanging.
            if (!window)
                return 0;
            ++opened;
            EXPECT_EQ(window->parentWidget(), frmAvvio);
            drive(*window);
            window->btnChiudi->click();
            return window->result();
        };
        // The picture takes a mouse click rather than click().
        QTest::mouseClick(frmAvvio->imgCopia, Qt::LeftButton);
        EXPECT_EQ(opened, 1);
        // Cleared because the handler refers to locals of this call that are about to go away.
        fakes.onDialog = {};
    }

    QTemporaryDir backups;
};

TEST_F(BackupWindowTest, TheLaunchersNewPictureSitsInTheCommandBandBetweenItsNeighbours) {
    const QRect copia = frmAvvio->imgCopia->geometry();
    EXPECT_EQ(frmAvvio->imgCopia->parentWidget(), frmAvvio->imgSito->parentWidget());
    EXPECT_EQ(copia.top(), frmAvvio->imgSito->geometry().top());
    EXPECT_EQ(copia.height(), 52);
    EXPECT_GT(copia.left(), frmAvvio->imgSito->geometry().right());
    EXPECT_LT(copia.right(), frmAvvio->imgEsci->geometry().left());
    EXPECT_EQ(frmAvvio->imgSito->geometry(), QRect(380, 14, 150, 52)); // the others stay where they were
    EXPECT_EQ(frmAvvio->imgEsci->geometry(), QRect(836, 14, 150, 52));
    EXPECT_EQ(frmAvvio->imgCopia->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(BackupWindowTest, CreaCopiaAsksForAFolderOnceAndWritesAVerifiedBackupWithProgress) {
    fakes.fileAnswers = {backups.path()};
    int highest = 0;
    bool closedWhileBusy = false;
    withWindow([&](TfrmCopiaSicurezza& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral(" Copia di sicurezza"));
        EXPECT_LE(window.width(), 1366);
        EXPECT_LE(window.height(), 768);
        EXPECT_EQ(window.lblUltimaCopia->text(), QStringLiteral("Ultima copia: nessuna"));
        // Each progress step tries to close the window while the work runs; closedWhileBusy
        // becomes true only if that close took effect.
        QObject::connect(window.prgAvanzamento, &QProgressBar::valueChanged, &window, [&](int value) {
            highest = std::max(highest, value);
            if (window.busy()) {
                window.close(); // refused while the work runs
                closedWhileBusy |= !window.isVisible();
                EXPECT_FALSE(window.btnCrea->isEnabled());
            }
        });
        window.show();
        QTest::mouseClick(window.btnCrea, Qt::LeftButton);
        EXPECT_EQ(window.txtCartella->text(), QDir::toNativeSeparators(backups.path()));
        EXPECT_EQ(window.lblUltimaCopia->text(), QStringLiteral("Ultima copia: 14/03/2026 alle 09:30"));
        EXPECT_TRUE(window.btnCrea->isEnabled());
    });
    ASSERT_EQ(fakes.fileRequests.size(), 1u);
    EXPECT_EQ(fakes.fileRequests[0].mode, FileDialogs::Mode::Folder);
    EXPECT_GT(highest, 500);
    EXPECT_FALSE(closedWhileBusy);

    const QString zip = QDir(backups.path()).filePath(QStringLiteral("Torvale-copia-2026-03-14-0930.zip"));
    ASSERT_EQ(fakes.messages.size(), 1u);
    EXPECT_EQ(fakes.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(fakes.messages[0].text,
              QStringLiteral("La copia di sicurezza è stata creata e verificata:\n%1\n\nContiene:\n%2")
                  .arg(QDir::toNativeSeparators(zip), holds));
    // The verified zip must list exactly 11 files.
    EXPECT_EQ(Backup::verify(zip).files.size(), 11);
    // The folder is remembered: the next backup goes there without asking.
    const BackupSettings::Values settings = BackupSettings::read(folder.path());
    EXPECT_EQ(settings.folder, backups.path());
    EXPECT_EQ(settings.last, now);
    // The second backup runs in the same minute, so its name gets "-2" instead of replacing the
    // first.
    withWindow([&](TfrmCopiaSicurezza& window) {
        EXPECT_EQ(window.txtCartella->text(), QDir::toNativeSeparators(backups.path()));
        window.btnCrea->click();
    });
    // Still one folder request: the remembered folder was used without asking.
    EXPECT_EQ(fakes.fileRequests.size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(
        QDir(backups.path()).filePath(QStringLiteral("Torvale-copia-2026-03-14-0930-2.zip"))));
}

TEST_F(BackupWindowTest, ARememberedFolderThatIsNotThereIsReportedNotCreated) {
    const QString stick = QDir(backups.path()).filePath(QStringLiteral("chiavetta-scollegata"));
    BackupSettings::setFolder(folder.path(), stick);
    // The remembered folder is missing, so no folder is asked for and the error is the only
    // message.
    withWindow([&](TfrmCopiaSicurezza& window) { window.btnCrea->click(); });
    EXPECT_TRUE(fakes.fileRequests.empty());
    ASSERT_EQ(fakes.messages.size(), 1u);
    EXPECT_EQ(fakes.messages[0].kind, MessageKind::Error);
    EXPECT_TRUE(fakes.messages[0].text.startsWith(
        QStringLiteral("Attenzione: la cartella %1 non esiste o non è raggiungibile.")
            .arg(QDir::toNativeSeparators(stick))))
        << fakes.messages[0].text.toStdString();
    // The window must not create the folder, and no backup time is recorded.
    EXPECT_FALSE(QFileInfo::exists(stick));
    EXPECT_FALSE(BackupSettings::read(folder.path()).last.isValid());
}

TEST_F(BackupWindowTest, RipristinaShowsWhatTheBackupHoldsAndRestoresOnlyOnYes) {
    // Dated one day before the fixed clock, so the question names the previous day.
    const QString zip = Backup::create(folder.path(), backups.path(), now.addDays(-1)).path;
    // Adds a third client after the backup, so a restore must bring the file back to two records.
    appendRecords(folder.path(), Layouts::clienti(), {QStringLiteral("Verdi")});
    const auto changed = snapshot(folder.path());

    fakes.fileAnswers = {zip, zip};
    // The first restore is answered No and must leave the changed data as it was; the second is
    // answered Yes.
    fakes.answers = {QMessageBox::No, QMessageBox::Yes};
    withWindow([&](TfrmCopiaSicurezza& window) {
        window.btnRipristina->click();
        EXPECT_EQ(snapshot(folder.path()), changed);
        window.btnRipristina->click();
    });
    ASSERT_EQ(fakes.messages.size(), 3u);
    const QString question =
        QStringLiteral("La copia di sicurezza del 13/03/2026 alle 09:30 contiene:\n%1\n\nI dati "
                       "attuali saranno sostituiti da quelli della copia. Prima saranno salvati in "
                       "una nuova copia di sicurezza nella cartella %2.\n\nProcedere con il "
                       "ripristino?")
            .arg(holds, QDir::toNativeSeparators(backups.path()));
    EXPECT_EQ(fakes.messages[0].kind, MessageKind::Confirmation);
    EXPECT_EQ(fakes.messages[0].text, question);
    EXPECT_EQ(fakes.messages[1].text, question);
    const QString undo =
        QDir(backups.path())
            .filePath(QStringLiteral("Torvale-copia-2026-03-14-0930-prima-del-ripristino.zip"));
    EXPECT_EQ(fakes.messages[2].kind, MessageKind::Information);
    EXPECT_EQ(fakes.messages[2].text,
              QStringLiteral("Il ripristino è stato completato.\n\nI dati com'erano prima del "
                             "ripristino sono nella copia:\n%1")
                  .arg(QDir::toNativeSeparators(undo)));
    // Two records again, proof that the backup's client file replaced the changed one.
    EXPECT_EQ(QFileInfo(ArchiveFile::pathOf(Layouts::clienti(), folder.path())).size(),
              2 * Layouts::clienti().recordSize);
    // The undo backup was taken before the restore, so it still holds the added client.
    EXPECT_EQ(Backup::verify(undo).summary().clients, 3);
}

TEST_F(BackupWindowTest, ADamagedBackupIsReportedAndNothingIsTouched) {
    const QString zip = Backup::create(folder.path(), backups.path(), now).path;
    QFile file(zip);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(file.size() / 3);
    char byte = 0;
    file.getChar(&byte);
    file.seek(file.size() / 3);
    // Flipping one bit a third of the way into the zip damages whichever part lies there.
    file.putChar(char(byte ^ 0x20));
    file.close();
    const auto before = snapshot(folder.path());

    fakes.fileAnswers = {zip};
    withWindow([&](TfrmCopiaSicurezza& window) { window.btnRipristina->click(); });
    ASSERT_EQ(fakes.messages.size(), 1u);
    EXPECT_EQ(fakes.messages[0].kind, MessageKind::Error);
    // Whichever part the damage hit, the backup is named and refused.
    EXPECT_TRUE(fakes.messages[0].text.startsWith(QStringLiteral("Attenzione: ")));
    EXPECT_TRUE(fakes.messages[0].text.contains(QDir::toNativeSeparators(zip)))
        << fakes.messages[0].text.toStdString();
    EXPECT_EQ(snapshot(folder.path()), before);
    // Only the damaged zip remains: a refused restore makes no undo backup.
    EXPECT_EQ(QDir(backups.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(BackupWindowTest, ClosingOffersABackupWhenTheLastOneIsTooOld) {
    struct Case {
        const char* last;  // "" for never
        const char* days;  // "" for the default
        const char* offer; // "" for no offer
    };
    // Never backed up offers; one just past the default interval offers and names seven days; one
    // just inside does not; a 30-day interval holds back the same age; "0" turns the offer off for
    // any age.
    const Case cases[] = {
        {"", "", "Attenzione: non è mai stata creata una copia di sicurezza dei dati."},
        {"06/03/2026 09:00", "",
         "Attenzione: l'ultima copia di sicurezza dei dati risale al 06/03/2026, più di 7 "
         "giorni fa."},
        {"07/03/2026 10:00", "", ""},
        {"01/03/2026 10:00", "30", ""},
        {"01/01/2020 10:00", "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        IniFile ini(folder.file(QStringLiteral("Torvale.ini")));
        ini.setValue(QStringLiteral("Copia di sicurezza"), QStringLiteral("Ultima copia"),
                     QString::fromUtf8(c.last));
        ini.setValue(QStringLiteral("Copia di sicurezza"), QStringLiteral("Giorni tra le copie"),
                     QString::fromUtf8(c.days));
        ini.save();
        fakes.messages.clear();
        // No means closing goes ahead without a backup, so every case must end the program exactly
        // once.
        fakes.answers = {QMessageBox::No};
        const int exitsBefore = exits;
        frmAvvio->show();
        frmAvvio->close();
        EXPECT_EQ(exits, exitsBefore + 1);
        if (*c.offer) {
            ASSERT_EQ(fakes.messages.size(), 1u);
            EXPECT_EQ(fakes.messages[0].kind, MessageKind::Confirmation);
            EXPECT_EQ(fakes.messages[0].text,
                      QString::fromUtf8(c.offer) +
                          QStringLiteral("\n\nCreare una copia di sicurezza adesso?"));
        } else {
            EXPECT_TRUE(fakes.messages.empty());
        }
        fakes.answers.clear();
    }

    // Yes opens the backup window; the program ends after it.
    BackupSettings::write(folder.path(), {backups.path(), now.addDays(-30), 7});
    fakes.answers = {QMessageBox::Yes};
    int opened = 0;
    fakes.onDialog = [&](QDialog& dialog) {
        opened += qobject_cast<TfrmCopiaSicurezza*>(&dialog) != nullptr;
        // Returns at once without driving the window; the program must still end afterwards.
        return 0;
    };
    const int exitsBefore = exits;
    frmAvvio->show();
    // Closing through the Esci picture must raise the same offer as closing the window.
    QTest::mouseClick(frmAvvio->imgEsci, Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(exits, exitsBefore + 1);
}

} // namespace
