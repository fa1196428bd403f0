/*
 * Drives the client and vehicle export windows through their widgets, with UiFakes recording every
 * message box, answering them in order from a list, and recording files handed over to be opened.
 * Each test prepares an archive in a TempProgramFolder and then shows the window, since showing it
 * loads the archive into the grid. Clicking cmdEsporta runs the sequence under test: a
 * confirmation, a write of ExportDocument::build for the model's table, then an offer to open the
 * file. Further cases cover blank and unreadable archives, a cell still being edited, a locked
 * file, and the command hints and help.
 */
#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "export/ExportDocument.h"
#include "export/ExportTableModel.h"
#include "export/TfrmExpAutoparco.h"
#include "export/TfrmExpClienti.h"
#include "support/LockedPath.h"
#include "support/TempProgramFolder.h"
#include "support/UiFakes.h"
#include "ui/HelpPages.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

namespace C = ClientField;

// Appends all pairs in one archive session, each with Parma and PR as residence. An empty name
// leaves the composed cell as the surname alone.
void appendClients(std::initializer_list<std::pair<const char*, const char*>> names) {
    ArchiveFile archive(Layouts::clienti());
    for (const auto& [surname, name] : names) {
        Record r(Layouts::clienti());
        r.setText(C::Cognome, QString::fromUtf8(surname));
        r.setText(C::Nome, QString::fromUtf8(name));
        r.setText(C::ComuneRes, QStringLiteral("Parma"));
        r.setText(C::ProvRes, QStringLiteral("PR"));
        archive.append(r);
    }
}

// The window as the client window opens it: shown, so that it reads its archive.
std::unique_ptr<TfrmExpClienti> shownClients() {
    auto window = std::make_unique<TfrmExpClienti>();
    window->show();
    return window;
}

// Name of the file the client export writes in the program folder.
const QString clientsFile = QStringLiteral("Clienti.xls");

} // namespace

TEST(ExportWindow, TheGridShowsEveryRecordWithItsPositionFirst) {
    TempProgramFolder folder;
    UiFakes ui;
    appendClients({{"Rossi", "Mario"}, {"Bianchi", ""}, {"Verdi", "Anna"}});
    const auto window = shownClients();
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Esporta archivio clienti in Excel"));
    const QAbstractItemModel* grid = window->grdRecords->model();
    ASSERT_EQ(grid->rowCount(), 3);
    ASSERT_EQ(grid->columnCount(), 26);
    EXPECT_EQ(grid->headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
    EXPECT_EQ(grid->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Cognome e nome cliente"));
    const QStringList firstColumns = {
        grid->index(0, 0).data().toString(), grid->index(0, 1).data().toString(),
        grid->index(1, 0).data().toString(), grid->index(1, 1).data().toString(),
        grid->index(2, 0).data().toString(), grid->index(2, 6).data().toString()};
    EXPECT_EQ(firstColumns,
              (QStringList{QStringLiteral("1"), QStringLiteral("Rossi Mario"), QStringLiteral("2"),
                           QStringLiteral("Bianchi"), QStringLiteral("3"), QStringLiteral("Parma PR")}));
    // Widths and row height in pixels as the window sets them; column 0 is the position column.
    EXPECT_EQ(window->grdRecords->columnWidth(0), 60);
    EXPECT_EQ(window->grdRecords->columnWidth(23), 300);
    EXPECT_EQ(window->grdRecords->rowHeight(2), 21);
    // Loading a readable archive shows no message.
    EXPECT_TRUE(ui.messages.empty());
}

// An empty grid keeps its ten blank rows on screen; they are not records and never reach the file.
TEST(ExportWindow, AnEmptyOrMissingArchiveShowsTenBlankRowsAndExportsTheHeaderOnly) {
    // A missing archive file and a zero-byte one must behave the same way.
    for (const bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing archive" : "empty archive");
        TempProgramFolder folder;
        UiFakes ui;
        if (!missing)
            folder.writeFile(QStringLiteral("Parco_Automezzi.pro"), {});
        TfrmExpAutoparco window;
        window.show();
        EXPECT_EQ(window.windowTitle(), QStringLiteral(" Esportazione archivio veicoli in Excel"));
        const QAbstractItemModel* grid = window.grdRecords->model();
        // Ten placeholder rows with empty cells, none of them editable.
        ASSERT_EQ(grid->rowCount(), 10);
        EXPECT_EQ(grid->index(0, 0).data().toString(), QString());
        EXPECT_FALSE(grid->flags(grid->index(9, 4)).testFlag(Qt::ItemIsEditable));
        EXPECT_EQ(QFileInfo::exists(folder.file(QStringLiteral("Parco_Automezzi.pro"))), !missing)
            << "the window never creates the archive";

        // Yes confirms the export, and No declines opening the file.
        ui.answers = {QMessageBox::Yes, QMessageBox::No};
        window.cmdEsporta->click();
        const QByteArray file = folder.readFile(QStringLiteral("Parco_Automezzi.xls"));
        EXPECT_EQ(file, ExportDocument::build(window.model().table()));
        // One <tr> only: the header row; the placeholder rows are never written.
        EXPECT_EQ(file.count("<tr>"), 1);
    }
}

TEST(ExportWindow, ExportAsksFirstWritesTheDocumentThenOffersToOpenIt) {
    struct Case {
        std::vector<QMessageBox::StandardButton> answers;
        bool written;
        bool opened;
    };
    // Declining the confirmation writes nothing and asks nothing more; Yes then No writes without
    // opening; Yes twice also opens the file.
    const Case cases[] = {
        {{QMessageBox::No}, false, false},
        {{QMessageBox::Yes, QMessageBox::No}, true, false},
        {{QMessageBox::Yes, QMessageBox::Yes}, true, true},
    };
    for (const Case& c : cases) {
        // Trace label is the answer count times ten plus whether the file is opened, for example
        // 21 for Yes and Yes.
        SCOPED_TRACE(c.answers.size() * 10 + c.opened);
        TempProgramFolder folder;
        UiFakes ui;
        appendClients({{"Rossi", "Mario"}, {"Neri & Figli <srl>", ""}});
        const auto window = shownClients();
        ui.answers.assign(c.answers.begin(), c.answers.end());
        window->cmdEsporta->click();

        // Each message box takes one answer, so the number of messages equals the number of
        // answers given.
        ASSERT_EQ(ui.messages.size(), c.answers.size());
        EXPECT_EQ(ui.messages[0].kind, MessageKind::Confirmation);
        EXPECT_EQ(ui.messages[0].text,
                  QStringLiteral(
                      "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del "
                      "numero di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?"));
        if (c.answers.size() > 1) {
            EXPECT_EQ(ui.messages[1].text,
                      QStringLiteral("Le schede in archivio sono state esportate con successo."
                                     "\r\n\r\nSi vuole aprire il file di Excel?"));
        }
        EXPECT_EQ(QFileInfo::exists(folder.file(clientsFile)), c.written);
        if (c.written) {
            EXPECT_EQ(folder.readFile(clientsFile), ExportDocument::build(window->model().table()));
        }
        // The file is handed over to be opened with its path wrapped in double quotes.
        EXPECT_EQ(ui.opened, c.opened
                                 ? QStringList{QLatin1Char('"') + folder.file(clientsFile) + QLatin1Char('"')}
                                 : QStringList{});
    }
}

// What the user is typing in a cell when pressing the Excel icon goes into the file (the icon never
// takes the focus away from the cell); the archive stays as it was.
TEST(ExportWindow, ACellBeingTypedIsExportedAndTheArchiveIsNeverWritten) {
    TempProgramFolder folder;
    UiFakes ui;
    appendClients({{"Rossi", "Mario"}});
    const QByteArray archive = folder.readFile(QStringLiteral("Clienti.pro"));
    const auto window = shownClients();
    QApplication::setActiveWindow(window.get());
    // Column 24 is the Note cell.
    const QModelIndex notes = window->grdRecords->model()->index(0, 24);
    window->grdRecords->setCurrentIndex(notes);
    // Opens the inline editor and types without committing, so the export itself must take the
    // pending text.
    window->grdRecords->edit(notes);
    auto* editor = window->grdRecords->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Richiamare a marzo"));

    ui.answers = {QMessageBox::Yes, QMessageBox::No};
    window->cmdEsporta->click();
    EXPECT_TRUE(
        folder.readFile(clientsFile).contains("<td style=\"text-align: left;\">Richiamare a marzo</td>"));
    // The typed note goes only into the file; the archive bytes stay as read.
    EXPECT_EQ(folder.readFile(QStringLiteral("Clienti.pro")), archive);
}

TEST(ExportWindow, AFailedExportSaysSoInItalianAndLeavesThePreviousFile) {
    TempProgramFolder folder;
    UiFakes ui;
    appendClients({{"Rossi", "Mario"}});
    folder.writeFile(clientsFile, "foglio precedente");
    // The file is locked before the window opens, so the write must fail.
    const LockedPath locked(folder.file(clientsFile));
    if (!locked.holds())
        GTEST_SKIP() << "this system lets the file be replaced";
    const auto window = shownClients();
    // A single Yes: after a failure no question about opening follows.
    ui.answers = {QMessageBox::Yes};
    window->cmdEsporta->click();

    ASSERT_EQ(ui.messages.size(), 2u);
    // The failure is shown as a plain message, second after the confirmation.
    EXPECT_EQ(ui.messages[1].kind, MessageKind::Plain);
    EXPECT_TRUE(ui.messages[1].text.startsWith(
        QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                       "Accertarsi che il file di Excel non sia già aperto.\n\r\n\r")))
        << ui.messages[1].text.toStdString();
    EXPECT_EQ(folder.readFile(clientsFile), QByteArray("foglio precedente"));
    EXPECT_TRUE(ui.opened.isEmpty());
}

// An archive that cannot be read is said when the window opens, and the grid's few rows are never
// exported as if they were the whole archive.
TEST(ExportWindow, AnUnreadableArchiveIsSaidAndNotExported) {
    TempProgramFolder folder;
    UiFakes ui;
    // A directory named like the archive makes the archive present but unreadable.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Clienti.pro")));
    const auto window = shownClients();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
    EXPECT_TRUE(
        ui.messages[0].text.startsWith(QStringLiteral("Attenzione: il sistema non permette di accedere")));

    ui.answers = {QMessageBox::Yes};
    window->cmdEsporta->click();
    // Three messages: the warning at opening, the confirmation, then the refusal; no file is
    // written.
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_TRUE(ui.messages[2].text.startsWith(
        QStringLiteral("Attenzione: l'archivio non è stato letto per intero")));
    EXPECT_FALSE(QFileInfo::exists(folder.file(clientsFile)));
}

TEST(ExportWindow, CommandsDescribeThemselvesInTheBarAndGuidaOpensTheExportsPage) {
    TempProgramFolder folder;
    UiFakes ui;
    const auto window = shownClients();
    EXPECT_EQ(window->panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    const std::pair<QToolButton*, const char*> hints[] = {
        {window->cmdEsporta, "Esporta l'archivio in formato Microsoft Excel."},
        {window->cmdGuida, "Visualizza la pagina della guida sensibile al contesto."},
        {window->cmdEsci, "Esci da questo ambiente di lavoro."},
    };
    for (const auto& [command, hint] : hints) {
        // Each command must have an icon, and entering it shows its hint in the status panel.
        EXPECT_FALSE(command->icon().pixmap(32).isNull()) << hint;
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(command, &enter);
        EXPECT_EQ(window->panInfo->text(), QString::fromUtf8(hint));
    }
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), QPointF(20, 20), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // A mouse move over the grid clears the panel.
    QApplication::sendEvent(window->grdRecords->viewport(), &move);
    EXPECT_EQ(window->panInfo->text(), QString());

    QString helpTitle;
    // Handles the help dialog in place of running it, keeps the text of its title label, and
    // returns Rejected as the dialog's result.
    ui.onDialog = [&](QDialog& dialog) {
        if (const auto* title = dialog.findChild<QLabel*>(QStringLiteral("lblTitolo")))
            helpTitle = title->text();
        return int(QDialog::Rejected);
    };
    window->cmdGuida->click();
    EXPECT_EQ(helpTitle, HelpPages::page(HelpTopic::ClientExport).title);
}
