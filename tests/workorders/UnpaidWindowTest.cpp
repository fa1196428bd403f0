/*
 * Checks the unpaid-accounts window. It lists only sheets whose paid flag is No and builds its
 * list afresh each time it is shown. Its find steps through the list, and a double click loads the
 * last archived sheet with the chosen line into the owner window. Archive failures pass silently;
 * the only message is the one for a find on an empty list. A sheet with pagato set to true, or
 * left unset, is not listed.
 */
#include "SearchFixture.h"

#include "archive/WorkOrderLists.h"
#include "lists/SummaryList.h"
#include "workorders/TfrmDaSaldare.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Scheda n. takes the first 10 characters and the number column is the next 10, so mid(10, 10)
// trimmed gives the sheet number; for "Scheda n. 101       " it gives 101.
QStringList numbersIn(const SummaryList& list) {
    QStringList numbers;
    for (const QString& line : list.lines())
        numbers << line.mid(10, 10).trimmed();
    return numbers;
}

} // namespace

TEST_F(SearchTest, UnpaidListsOnlySheetsWhoseFlagIsNo) {
    writeSheets({{.num = QStringLiteral("1"), .pagato = false},
                 {.num = QStringLiteral("2"), .pagato = true},
                 {.num = QStringLiteral("3"), .pagato = std::nullopt},
                 {.num = QStringLiteral("4"), .pagato = false}});
    TfrmDaSaldare unpaid(owner.get());
    unpaid.show();
    // Sheet 2 (paid) and sheet 3 (no flag) are left out, and no line starts selected.
    EXPECT_EQ(numbersIn(*unpaid.lstRecords), (QStringList{QStringLiteral("1"), QStringLiteral("4")}));
    EXPECT_EQ(unpaid.lstRecords->selectedRow(), -1);
    EXPECT_EQ(unpaid.lblRigo03->text(),
              QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda"));
    EXPECT_EQ(unpaid.windowTitle(), QStringLiteral(" Riepilogo conti non saldati"));

    // Trova steps through the list with its own remembered word.
    unpaid.txtTrova->setText(QStringLiteral("scheda"));
    QTest::mouseClick(unpaid.btnTrova, Qt::LeftButton);
    // The first click selects the first line containing the word; the second moves on to the next
    // one, row 1.
    QTest::mouseClick(unpaid.btnTrova, Qt::LeftButton);
    EXPECT_EQ(unpaid.lstRecords->selectedRow(), 1);
    unpaid.txtTrova->setText(QStringLiteral("nessuna"));
    // A word found in no line leaves the selection where it was and shows no message.
    QTest::mouseClick(unpaid.btnTrova, Qt::LeftButton);
    EXPECT_EQ(unpaid.lstRecords->selectedRow(), 1);
    EXPECT_TRUE(ui.messages.empty());

    // The list is built afresh each time the window is shown.
    QTest::mouseClick(unpaid.btnChiudi, Qt::LeftButton);
    // Chiudi empties the list.
    EXPECT_EQ(unpaid.lstRecords->count(), 0);
    writeSheets({{.num = QStringLiteral("5"), .pagato = false}});
    unpaid.show();
    // The two earlier unpaid sheets plus the new sheet 5 give three lines, since writeSheets
    // appends.
    EXPECT_EQ(numbersIn(*unpaid.lstRecords).size(), 3);
    EXPECT_TRUE(unpaid.txtTrova->text().isEmpty());
}

TEST_F(SearchTest, UnpaidOpensTheLastSheetWithTheLinePaidOrNot) {
    const Sheet owed{.num = QStringLiteral("9"),
                     .cliente = QStringLiteral("ROSSI"),
                     .pagato = false,
                     .note = QStringLiteral("owed")};
    Sheet settled = owed;
    settled.pagato = true;
    settled.note = QStringLiteral("settled");
    writeSheets({owed, {.num = QStringLiteral("10"), .pagato = false}, settled});
    TfrmDaSaldare unpaid(owner.get());
    unpaid.show();
    ASSERT_EQ(unpaid.lstRecords->count(), 2);
    doubleClickLine(unpaid.lstRecords, 0);
    EXPECT_FALSE(unpaid.isVisible());
    EXPECT_EQ(owner->lblPosizione->text(), QStringLiteral("3"));
    EXPECT_EQ(owner->txtNote->text(), QStringLiteral("settled"));
    EXPECT_TRUE(owner->chkPagato->isChecked());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SearchTest, UnpaidFailuresAreSilent) {
    // A missing archive is created and lists nothing.
    {
        TfrmDaSaldare unpaid(owner.get());
        unpaid.show();
        EXPECT_EQ(unpaid.lstRecords->count(), 0);
        // Showing the window creates the missing archive file.
        EXPECT_TRUE(QFileInfo(folder.file(archiveName)).isFile());
        // The find on an empty list is the one message of this window.
        QTest::mouseClick(unpaid.btnTrova, Qt::LeftButton);
        EXPECT_EQ(ui.onlyMessage(),
                  QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        ui.messages.clear();
    }
    // An archive that cannot be opened: an empty list and no word.
    breakArchive(folder);
    {
        TfrmDaSaldare unpaid(owner.get());
        unpaid.show();
        EXPECT_EQ(unpaid.lstRecords->count(), 0);
        EXPECT_TRUE(unpaid.isVisible());
    }
    // Opening a line once the archive has gone: the window closes, the owner keeps its sheet.
    QDir().rmdir(folder.file(archiveName));
    writeSheets({{.num = QStringLiteral("1"), .pagato = false}});
    owner->txtNumScheda->setText(QStringLiteral("on screen"));
    TfrmDaSaldare unpaid(owner.get());
    unpaid.show();
    breakArchive(folder);
    // The list was built while the archive could be read; it is broken only before the double
    // click.
    doubleClickLine(unpaid.lstRecords, 0);
    EXPECT_FALSE(unpaid.isVisible());
    // The owner's sheet keeps what was on screen.
    EXPECT_EQ(owner->txtNumScheda->text(), QStringLiteral("on screen"));
    EXPECT_TRUE(ui.messages.empty());
}
