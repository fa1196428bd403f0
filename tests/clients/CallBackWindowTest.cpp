/*
 * Tests for the TfrmRicontatta callback list inside the ClientTest fixture, which shows the real
 * client window on a fresh folder. Clients are written with writeClients and some records are
 * rewritten directly through ArchiveFile. The list's lines are compared with linesOf built from
 * ClientLists::callBackLine(). Double-clicking a line loads the matching stored sheet into the
 * parent client window. Read failures must leave no message in ui.messages.
 */
#include "ClientFixture.h"

#include "archive/ClientLists.h"
#include "clients/TfrmRicontatta.h"
#include "lists/SummaryList.h"

#include <QPushButton>

// Positions are counted from 1, as clientAt(5) is Neri. Verdi has no flag, and Neri's flag is
// rewritten to "Si", so only Amato (4) and rossi (1) are listed, in that sorted order.
TEST_F(ClientTest, CallBackListsOnlyFlagsThatReadSiSorted) {
    const std::vector<Client> clients = {
        {.cognome = QStringLiteral("rossi"),
         .nome = QStringLiteral("Mario"),
         .questioni = QStringLiteral("Q1"),
         .ricontatta = true},
        {.cognome = QStringLiteral("Bianchi"),
         .questioni = QStringLiteral("not flagged"),
         .ricontatta = false},
        {.cognome = QStringLiteral("Verdi"), .ricontatta = std::nullopt},
        {.cognome = QStringLiteral("Amato"), .ricontatta = true}, // listed with empty issues
        {.cognome = QStringLiteral("Neri"), .ricontatta = true},
    };
    writeClients(clients);
    {
        // "Si" without the accent is not the flag.
        ArchiveFile archive(Layouts::clienti());
        // The ArchiveFile lives in its own block, so it is gone before the list window opens the
        // archive.
        Record record = clientAt(5);
        record.setText(ClientField::Ricontatta, QStringLiteral("Si"));
        archive.writeAt(5, record);
    }
    TfrmRicontatta list(window.get());
    list.show();
    EXPECT_EQ(list.windowTitle(), QStringLiteral(" Riepilogo clienti da ricontattare"));
    EXPECT_EQ(list.lstRecords->lines(), linesOf(ClientLists::callBackLine(), clients, {4, 1}));
    EXPECT_EQ(list.lblRigo03->text(),
              QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda"));
    EXPECT_EQ(list.focusWidget(), list.txtTrova);
    EXPECT_TRUE(ui.messages.empty());
}

// Sheets 1 and 3 are identical except for ditta and File03. Opening the first line must load
// position 3, the later copy. The checkbox is cleared first, so its ticked state afterwards can
// only come from the loaded record.
TEST_F(ClientTest, CallBackOpensTheLastIdenticalSheetInTheClientWindow) {
    const Client flagged{.cognome = QStringLiteral("Rossi"),
                         .nome = QStringLiteral("Mario"),
                         .questioni = QStringLiteral("Paraurti"),
                         .ricontatta = true,
                         .ditta = QStringLiteral("first")};
    Client later = flagged;
    later.ditta = QStringLiteral("second");
    writeClients({flagged, {.cognome = QStringLiteral("Zeta"), .ricontatta = true}, later});
    {
        ArchiveFile archive(Layouts::clienti());
        Record record = clientAt(3);
        record.setText(ClientField::File03, QStringLiteral("preventivo.pdf"));
        archive.writeAt(3, record);
    }
    window->chkRicontatta->setChecked(false);
    // The list runs as a dialog. onDialog acts inside it and returns its result as the dialog's
    // outcome.
    ui.onDialog = [&](QDialog& dialog) {
        auto* list = qobject_cast<TfrmRicontatta*>(&dialog);
        EXPECT_NE(list, nullptr);
        if (!list)
            return int(QDialog::Rejected);
        EXPECT_EQ(list->parentWidget(), window.get());
        EXPECT_EQ(list->lstRecords->count(), 3);
        doubleClickLine(list->lstRecords, 0);
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(list->lstRecords->count(), 0) << "closing empties the list";
        return list->result();
    };
    click(window->cmdRicontatta);
    EXPECT_EQ(window->lblPosizione->text(), QStringLiteral("3"));
    EXPECT_EQ(window->txtDitta->text(), QStringLiteral("second"));
    EXPECT_EQ(window->lblFile03->text(), QStringLiteral("preventivo.pdf"));
    EXPECT_TRUE(window->chkRicontatta->isChecked());
    EXPECT_TRUE(ui.messages.empty());

    // Saved unticked, the sheet is no longer listed the next time.
    window->chkRicontatta->setChecked(false);
    // Saving the sheet unticked rewrites position 3, so only Rossi's first sheet and Zeta remain
    // flagged.
    click(window->cmdSalva);
    TfrmRicontatta list(window.get());
    list.show();
    EXPECT_EQ(list.lstRecords->count(), 2);
}

TEST_F(ClientTest, CallBackFailuresAreSilent) {
    {
        TfrmRicontatta list(window.get());
        list.show();
        EXPECT_EQ(list.lstRecords->count(), 0);
        // Unlike the CLI, opening this window creates a missing archive.
        EXPECT_TRUE(QFileInfo(folder.file(clientArchive)).isFile()) << "a missing archive is created";
        QTest::mouseClick(list.btnTrova, Qt::LeftButton);
        EXPECT_EQ(ui.onlyMessage(),
                  QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        ui.messages.clear();
    }
    breakClientArchive(folder);
    {
        TfrmRicontatta list(window.get());
        list.show();
        EXPECT_EQ(list.lstRecords->count(), 0);
        EXPECT_TRUE(list.isVisible());
    }
    // The path left unusable by breakClientArchive is removed as a directory so the archive can be
    // written again.
    QDir().rmdir(folder.file(clientArchive));
    writeClients({{.cognome = QStringLiteral("Rossi"), .ricontatta = true}});
    window->txtCognome->setText(QStringLiteral("on screen"));
    TfrmRicontatta list(window.get());
    list.show();
    // The archive is broken after the list was filled. The double-click cannot read the sheet, so
    // the list closes and the window keeps its text, with no message.
    breakClientArchive(folder);
    doubleClickLine(list.lstRecords, 0);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(window->txtCognome->text(), QStringLiteral("on screen"));
    EXPECT_TRUE(ui.messages.empty());
}
