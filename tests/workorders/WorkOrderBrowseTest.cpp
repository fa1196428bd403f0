/*
 * Checks how the work-order window moves through the archive, and what Nuovo proposes and clears.
 * Each browse case starts from its own folder with a given count of sheets, a position label and a
 * typed sheet number. It then clicks one command and compares the label, the shown number and the
 * single information message an empty archive gives. The Nuovo cases write a Contratti.ini start
 * value and check that the proposed number is the start plus the sheets already archived, or that
 * an error follows once that sum does not fit.
 */
#include "WorkOrderFixture.h"

#include <QCheckBox>

namespace {

// The four browse commands, mapped to their buttons by commandOf.
enum class Command { Primo, Indietro, Avanti, Ultimo };

QToolButton* commandOf(TfrmInterventi& window, Command command) {
    switch (command) {
    case Command::Primo:
        return window.cmdPrimo;
    case Command::Indietro:
        return window.cmdIndietro;
    case Command::Avanti:
        return window.cmdAvanti;
    case Command::Ultimo:
        return window.cmdUltimo;
    }
    // Reached only with a value outside the enum, since the switch covers every enumerator.
    return nullptr;
}

// The information text a browse command shows when there is no sheet to go to.
const QString emptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");

} // namespace

TEST_F(WorkOrderTest, BrowseFollowsTheTableOfPositions) {
    // label is the position shown before the click, empty for a sheet not yet archived. A
    // shownNumber of "typed" means the command showed no sheet.
    struct Case {
        int sheets;
        const char* label; // position on screen before the command
        Command command;
        const char* shownLabel;
        const char* shownNumber; // "typed" when the sheet on screen must stay as it was
        bool message;
    };
    // With three sheets, Indietro and Avanti from an empty label both show sheet 1, Indietro at 1
    // does nothing, and Avanti at 3 does nothing. With no sheets every command gives the message,
    // except Indietro from label 1. Avanti from 5 empties the label before its message.
    const Case cases[] = {
        {3, "", Command::Primo, "1", "1", false},
        {3, "2", Command::Primo, "1", "1", false},
        {3, "", Command::Indietro, "1", "1", false}, // a new sheet goes to sheet 1
        {3, "3", Command::Indietro, "2", "2", false},
        {3, "1", Command::Indietro, "1", "typed", false}, // at the start nothing happens
        {3, "", Command::Avanti, "1", "1", false},        // sheet 1, not sheet N
        {3, "1", Command::Avanti, "2", "2", false},
        {3, "3", Command::Avanti, "3", "typed", false}, // at the end nothing happens
        {3, "", Command::Ultimo, "3", "3", false},
        {3, "1", Command::Ultimo, "3", "3", false},
        {0, "", Command::Primo, "", "typed", true},
        {0, "", Command::Indietro, "", "typed", true},
        {0, "1", Command::Indietro, "1", "typed", false}, // the one row that stays quiet
        {0, "5", Command::Avanti, "", "typed", true},     // the label is emptied before the message
        {0, "", Command::Ultimo, "", "typed", true},
    };
    for (const Case& c : cases) {
        // Each case has its own folder, so the archive written for one case is not seen by the
        // next.
        TempProgramFolder caseFolder;
        writeSheets(c.sheets);
        ui.messages.clear();
        window->txtNumScheda->setText(QStringLiteral("typed"));
        window->lblPosizione->setText(QLatin1StringView(c.label));
        click(commandOf(*window, c.command));
        // what names the case in every failure report.
        const std::string what = std::to_string(c.sheets) + " sheets, label '" + c.label + "', command " +
                                 std::to_string(static_cast<int>(c.command));
        EXPECT_EQ(window->lblPosizione->text(), QLatin1StringView(c.shownLabel)) << what;
        EXPECT_EQ(window->txtNumScheda->text(), QLatin1StringView(c.shownNumber)) << what;
        if (c.message) {
            ASSERT_EQ(ui.messages.size(), 1u) << what;
            EXPECT_EQ(ui.messages[0].kind, MessageKind::Information) << what;
            EXPECT_EQ(ui.messages[0].text, emptyArchive) << what;
        } else {
            EXPECT_TRUE(ui.messages.empty()) << what;
        }
    }
}

TEST_F(WorkOrderTest, ShowingASheetFillsEveryControlAndLeavesAnUnknownFlagAlone) {
    writeSheets(2);
    {
        // Sheet 2 has no paid flag at all; give it leading blanks and an attachment too.
        ArchiveFile archive(Layouts::interventi());
        Record record(Layouts::interventi());
        // Sheet 2 is read, changed and written back in place, so it stays at position 2.
        archive.readAt(2, record);
        record.setText(WorkOrderField::Tecnico, QStringLiteral("   Giorgio  "));
        record.setText(WorkOrderField::Interventi, QStringLiteral("Riga uno\r\nRiga due"));
        record.setText(WorkOrderField::Desc03, QStringLiteral("Perizia"));
        archive.writeAt(2, record);
    }
    click(window->cmdPrimo);
    // Sheet 1 is odd-numbered, so writeSheets gave it the paid flag.
    EXPECT_TRUE(window->chkPagato->isChecked());
    EXPECT_EQ(window->txtAzienda->text(), QStringLiteral("Carrozzeria 1"));

    click(window->cmdAvanti);
    EXPECT_EQ(window->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(window->txtCliente->text(), QStringLiteral("CLIENTE 2"));
    // The blanks stored round the name are trimmed on screen.
    EXPECT_EQ(window->txtTecnico->text(), QStringLiteral("Giorgio"));
    // The CR LF stored in the record shows as a plain LF in the memo.
    EXPECT_EQ(window->txtInterventi->toPlainText(), QStringLiteral("Riga uno\nRiga due"));
    EXPECT_EQ(window->lblDesc03->text(), QStringLiteral("Perizia"));
    EXPECT_EQ(window->txtTotale->text(), QStringLiteral("20,00"));
    EXPECT_TRUE(window->chkPagato->isChecked())
        << "an empty flag leaves the box as the previous sheet had it";
    // With no photo for the sheet, the frame shows the blank placeholder picture.
    EXPECT_EQ(window->imgFoto->picture(), window->imgBianco->picture());
}

TEST_F(WorkOrderTest, NuovoProposesTheStartPlusTheSheetsAlreadyArchived) {
    struct Case {
        int sheets;
        const char* start; // nullptr: no Contratti.ini
        const char* proposed;
    };
    // No ini, or an empty Inizio, counts as a start of 1: 1 + 0 = 1 and 1 + 2 = 3. The other cases
    // give 100 + 7 = 107, 0 with no sheets stays 0, and the blanks round " 5 " are ignored, so 5 +
    // 1 = 6.
    const Case cases[] = {{0, nullptr, "1"}, {7, "100", "107"}, {0, "0", "0"}, {2, "", "3"}, {1, " 5 ", "6"}};
    for (const Case& c : cases) {
        TempProgramFolder caseFolder;
        writeSheets(c.sheets);
        if (c.start)
            caseFolder.writeFile(QStringLiteral("Contratti.ini"),
                                 QByteArray("[Numerazione Contratti]\nInizio=") + c.start + "\n");
        // These values are set so that the test can see Nuovo clear them.
        window->txtCliente->setText(QStringLiteral("resto"));
        window->lblPosizione->setText(QStringLiteral("1"));
        click(window->cmdNuovo);
        EXPECT_EQ(window->txtNumScheda->text(), QLatin1StringView(c.proposed)) << c.sheets;
        // The date is the fixture's fixed today.
        EXPECT_EQ(window->txtData->text(), QStringLiteral("12/03/2024"));
        EXPECT_EQ(window->txtCliente->text(), QString());
        EXPECT_EQ(window->lblPosizione->text(), QString());
        // Focus goes to the technician box, not to the number.
        EXPECT_EQ(QApplication::focusWidget(), window->txtTecnico);
    }
    EXPECT_TRUE(ui.messages.empty());
}

// A start that is no number, or one whose sum with the sheets does not fit a number, fails Nuovo.
TEST_F(WorkOrderTest, NuovoWithAStartThatIsNotANumberFailsAfterClearing) {
    struct Case {
        const char* start;
        int sheets;
    };
    // The starts are a word, the largest 64-bit signed value, one less, and one more. 807 + 3 and
    // 806 + 2 overflow, and 808 does not fit at all.
    for (const Case& c : {Case{"dieci", 0}, Case{"9223372036854775807", 3}, Case{"9223372036854775806", 2},
                          Case{"9223372036854775808", 0}}) {
        TempProgramFolder caseFolder;
        writeSheets(c.sheets);
        caseFolder.writeFile(QStringLiteral("Contratti.ini"),
                             QByteArray("[Numerazione Contratti]\nInizio=") + c.start + "\n");
        ui.messages.clear();
        window->txtCliente->setText(QStringLiteral("resto"));
        click(window->cmdNuovo);
        // The failure is the archive access message, shown as an error after the sheet has already
        // been cleared.
        EXPECT_EQ(ui.onlyMessage(), archiveAccessMessage()) << c.start;
        EXPECT_EQ(ui.messages[0].kind, MessageKind::Error);
        EXPECT_EQ(window->txtCliente->text(), QString());
        EXPECT_EQ(window->txtNumScheda->text(), QString()) << c.start;
        EXPECT_EQ(window->txtData->text(), QString());
    }
    // The largest start that still fits is proposed as it is.
    TempProgramFolder caseFolder;
    writeSheets(1);
    caseFolder.writeFile(QStringLiteral("Contratti.ini"),
                         "[Numerazione Contratti]\nInizio=9223372036854775806\n");
    ui.messages.clear();
    click(window->cmdNuovo);
    EXPECT_TRUE(ui.messages.empty());
    // 806 + 1 sheet gives exactly the largest value, which still fits.
    EXPECT_EQ(window->txtNumScheda->text(), QStringLiteral("9223372036854775807"));
}

// Nuovo empties every field of the sheet, the hidden ones included, but keeps the shop's letterhead.
TEST_F(WorkOrderTest, NuovoEmptiesEveryFieldButTheLetterhead) {
    // Every line edit, hidden ones included, gets text first so that the clearing can be seen.
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        edit->setText(QStringLiteral("x"));
    window->txtInterventi->setPlainText(QStringLiteral("riga 1\nriga 2"));
    window->chkPagato->setChecked(true);
    for (QLabel* label : {window->lblFile01, window->lblFile02, window->lblFile03, window->lblDesc01,
                          window->lblDesc02, window->lblDesc03})
        label->setText(QStringLiteral("allegato"));
    window->txtAzienda->setText(QStringLiteral("Carrozzeria Verdi"));

    click(window->cmdNuovo);
    for (const QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        // These four are set by Nuovo rather than emptied: the letterhead is kept, the total
        // reset, the number proposed and the date set to today.
        if (edit == window->txtAzienda || edit == window->txtTotale || edit == window->txtNumScheda ||
            edit == window->txtData)
            continue;
        EXPECT_EQ(edit->text(), QString()) << edit->objectName().toStdString();
    }
    EXPECT_EQ(window->txtAzienda->text(), QStringLiteral("Carrozzeria Verdi"));
    EXPECT_EQ(window->txtTotale->text(), QStringLiteral("0,00"));
    EXPECT_EQ(window->txtInterventi->toPlainText(), QString());
    EXPECT_FALSE(window->chkPagato->isChecked());
    for (const QLabel* label : {window->lblFile01, window->lblFile02, window->lblFile03, window->lblDesc01,
                                window->lblDesc02, window->lblDesc03})
        EXPECT_EQ(label->text(), QString()) << label->objectName().toStdString();
    EXPECT_EQ(window->lblPosizione->text(), QString());
}
