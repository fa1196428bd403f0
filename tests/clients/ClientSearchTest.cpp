/*
 * Tests the client search window TfrmTrovaClienti, opened over the fixture's client window. Each
 * search test writes the archive with writeClients first, types keys into the filter boxes and
 * presses Cerca. The window then moves from its start panel to its result panel, where it lists
 * and counts the matching clients. Other tests cover Enter moving round the boxes, and a
 * double-click loading a match into the client window only when lblMemory reads "clienti". A last
 * test checks that an archive that cannot be opened is reported while the filters stay on screen.
 * The fixture's ui records every message shown and stands in for the dialogs the window opens.
 */
#include "ClientFixture.h"

#include "archive/ClientLists.h"
#include "clients/TfrmTrovaClienti.h"
#include "lists/SummaryList.h"

#include <QFrame>
#include <QPushButton>

namespace {

// The window with `keys` typed into their boxes ({box name, text}) and Cerca pressed.
void search(TfrmTrovaClienti& window, std::initializer_list<std::pair<const char*, QString>> keys) {
    // Boxes are found by object name and the result is used unchecked, so every key must name an
    // existing QLineEdit of the window.
    for (const auto& [box, text] : keys)
        window.findChild<QLineEdit*>(QLatin1StringView(box))->setText(text);
    // Cerca is clicked with the mouse rather than called, so the search runs through the button's
    // own click handling as it does for a user.
    QTest::mouseClick(window.btnCerca, Qt::LeftButton);
}

} // namespace

// Matching is by substring and folds the case of plain letters: "ross" typed as the surname finds
// Rossi, Del Rosso and ROSSETTI but not Bianchi, whose "Rossana" is the first name. Adding "fiat"
// as the brand leaves Del Rosso and Rossi ({3, 1}), since ROSSETTI's brand is Lancia.
TEST_F(ClientTest, SearchListsTheClientsThatHoldEveryKeySorted) {
    const std::vector<Client> clients = {
        {.cognome = QStringLiteral("Rossi"),
         .nome = QStringLiteral("Mario"),
         .marca = QStringLiteral("Fiat Panda")},
        {.cognome = QStringLiteral("Bianchi"),
         .nome = QStringLiteral("Rossana")}, // ross in the first name only
        {.cognome = QStringLiteral("Del Rosso"),
         .nome = QStringLiteral("Gino"),
         .marca = QStringLiteral("Fiat Uno")},
        {.cognome = QStringLiteral("verdi"), .note = QStringLiteral("ross")},
        {.cognome = QStringLiteral("ROSSETTI"),
         .marca = QStringLiteral("Lancia"),
         .comuneRes = QStringLiteral("Forlì")},
    };
    // The archive is written before any search window exists, so every case below searches these
    // same five records, numbered 1 to 5 in vector order.
    writeClients(clients);
    struct Case {
        std::initializer_list<std::pair<const char*, QString>> keys;
        // linesOf turns these one-based archive positions into the lines searchLine would show, so
        // an empty list means no line and a count of 0.
        std::initializer_list<int> listed; // positions, in the list's order
    };
    const Case cases[] = {
        {{}, {2, 3, 5, 1, 4}},                                      // nothing typed: every client, sorted
        {{{"txtCognome", QStringLiteral("   ")}}, {2, 3, 5, 1, 4}}, // blanks only: ignored
        {{{"txtCognome", QStringLiteral("ross")}}, {3, 5, 1}},
        {{{"txtCognome", QStringLiteral("ross")}, {"txtMarca", QStringLiteral("fiat")}}, {3, 1}},
        {{{"txtCognome", QStringLiteral("ross ")}}, {}},   // as typed: the trailing blank counts
        {{{"txtComuneRes", QStringLiteral("FORLÌ")}}, {}}, // accented letters match only themselves
        {{{"txtComuneRes", QStringLiteral("forlì")}}, {5}},
        {{{"txtNote", QStringLiteral("ROSS")}}, {4}},
    };
    for (const Case& c : cases) {
        // A new window per case, so text typed in one case never reaches the next; its parent is
        // the fixture's client window.
        TfrmTrovaClienti found(window.get());
        found.show();
        // Before Cerca only the start panel shows; a successful search swaps it for the result
        // panel.
        EXPECT_TRUE(found.panAvvio->isVisible());
        EXPECT_FALSE(found.panContainer->isVisible());
        search(found, c.keys);
        EXPECT_FALSE(found.panAvvio->isVisible());
        EXPECT_TRUE(found.panContainer->isVisible());
        EXPECT_EQ(found.lstRecords->lines(), linesOf(ClientLists::searchLine(), clients, c.listed));
        // The count comes from the expected positions, so a search that finds nothing still shows
        // this sentence with 0 rather than another message.
        EXPECT_EQ(found.lblTrovate->text(),
                  QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(c.listed.size()));
        // After listing, focus goes to txtTrova.
        EXPECT_EQ(found.focusWidget(), found.txtTrova);
    }
    // No case raises a message box, not even the two that find nothing.
    EXPECT_TRUE(ui.messages.empty());
}

// Checks that Enter moves round the filter boxes, and that three of them carry the expected
// captions; txtCognome also holds the focus when the window opens.
TEST_F(ClientTest, SearchBoxesGoRoundOnEnterAndTheWindowSaysWhatItIs) {
    TfrmTrovaClienti found(window.get());
    found.show();
    EXPECT_EQ(found.windowTitle(), QStringLiteral(" Trova clienti in archivio"));
    // The last entry repeats the first, so Enter in txtNote must wrap back to txtCognome.
    const char* ring[] = {"txtCognome",   "txtDitta", "txtPartitaIva", "txtCodFisc",
                          "txtComuneRes", "txtMarca", "txtTarga",      "txtTelCel",
                          "txtQuestioni", "txtNote",  "txtCognome"};
    EXPECT_EQ(found.focusWidget()->objectName(), QLatin1StringView(ring[0]));
    // Stopping at i + 1 tests each box against the box after it exactly once, the closing wrap
    // included.
    for (std::size_t i = 0; i + 1 < std::size(ring); ++i) {
        auto* box = found.findChild<QLineEdit*>(QLatin1StringView(ring[i]));
        ASSERT_NE(box, nullptr) << ring[i];
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(found.focusWidget()->objectName(), QLatin1StringView(ring[i + 1])) << ring[i];
    }
    const std::pair<const char*, const char*> captions[] = {{"txtCognome", "Cognome cliente:"},
                                                            {"txtMarca", "Marca e modello veicolo:"},
                                                            {"txtTelCel", "Tel. cellulare:"}};
    for (const auto& [box, caption] : captions) {
        bool captioned = false;
        // A caption counts only through its buddy, so a label that merely sits next to the box
        // does not pass.
        for (const QLabel* label : found.findChildren<QLabel*>())
            captioned =
                captioned || (label->buddy() && label->buddy()->objectName() == QLatin1StringView(box) &&
                              label->text() == QString::fromUtf8(caption));
        EXPECT_TRUE(captioned) << box;
    }
}

// Two Rossi Mario records that differ only in company and flag, with Verdi between them at
// position 2, give two lines for "rossi". Double-clicking the first line shows position 3 and
// company "second" in the client window.
TEST_F(ClientTest, SearchOpensTheLastIdenticalClientInTheClientWindow) {
    const Client first{.cognome = QStringLiteral("Rossi"),
                       .nome = QStringLiteral("Mario"),
                       .ricontatta = true,
                       .ditta = QStringLiteral("first")};
    Client second = first;
    second.ditta = QStringLiteral("second");
    second.ricontatta = std::nullopt; // leaves the box as the first left it
    writeClients({first, {.cognome = QStringLiteral("Verdi")}, second});
    // The handler drives the dialog that cmdTrova opens, and what it returns stands as that
    // dialog's result.
    ui.onDialog = [&](QDialog& dialog) {
        auto* found = qobject_cast<TfrmTrovaClienti*>(&dialog);
        EXPECT_NE(found, nullptr);
        if (!found)
            return int(QDialog::Rejected);
        // The client window tags its search with "clienti"; that word is what lets a chosen line
        // load into it.
        EXPECT_EQ(found->lblMemory->text(), QStringLiteral("clienti"));
        search(*found, {{"txtCognome", QStringLiteral("rossi")}});
        EXPECT_EQ(found->lstRecords->count(), 2);
        doubleClickLine(found->lstRecords, 0);
        // The double-click both picks the line and closes the search window.
        EXPECT_FALSE(found->isVisible());
        return found->result();
    };
    click(window->cmdTrova);
    EXPECT_EQ(window->lblPosizione->text(), QStringLiteral("3"));
    EXPECT_EQ(window->txtDitta->text(), QStringLiteral("second"));
    EXPECT_TRUE(window->chkRicontatta->isChecked());
    EXPECT_TRUE(ui.messages.empty());
}

// With any word but "clienti" in lblMemory, a double-click only closes the window: the text on the
// client sheet and its empty position stay as they were.
TEST_F(ClientTest, SearchWithAnotherModeWordOnlyCloses) {
    writeClients({{.cognome = QStringLiteral("Rossi")}});
    window->txtCognome->setText(QStringLiteral("on screen"));
    TfrmTrovaClienti found(window.get());
    found.lblMemory->setText(QStringLiteral("autoparco"));
    found.show();
    search(found, {});
    doubleClickLine(found.lstRecords, 0);
    EXPECT_FALSE(found.isVisible());
    EXPECT_EQ(window->txtCognome->text(), QStringLiteral("on screen"));
    EXPECT_EQ(window->lblPosizione->text(), QString());
}

TEST_F(ClientTest, SearchReportsAnArchiveItCannotOpenAndStaysOnTheFilters) {
    breakClientArchive(folder);
    TfrmTrovaClienti found(window.get());
    found.show();
    search(found, {{"txtCognome", QStringLiteral("rossi")}});
    // Here the failure is a Plain message, where the client window's own commands report the same
    // text as an Error.
    EXPECT_EQ(ui.onlyMessage(), archiveAccessMessage());
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Plain);
    // The start panel stays up, so the typed keys can be tried again.
    EXPECT_TRUE(found.panAvvio->isVisible());
    EXPECT_FALSE(found.panContainer->isVisible());
}
