/*
 * Drives the start-number window through the work-order window's open command. The tests check
 * what the window shows, what it lets be typed, and what it stores under the Inizio key of the
 * numbering file. Each test sets up a dialog handler through open before clicking, so the window
 * runs inside the fake desktop and the handler's result becomes the dialog's result. Nuovo is
 * checked against the stored start plus the number of archived sheets.
 */
#include "WorkOrderFixture.h"

#include "archive/IniFile.h"
#include "workorders/TfrmNumerazione.h"

#include <QDir>
#include <QPushButton>

namespace {
QString storedStart() {
    // The fallback "(missing)" cannot come from the window, so it shows whether a start was ever
    // written.
    return IniFile::read(TfrmNumerazione::startPath(), QStringLiteral("Numerazione Contratti"),
                         QStringLiteral("Inizio"), QStringLiteral("(missing)"));
}
} // namespace

// The numbering window as the work-order window opens it, driven by `drive`.
class NumberingTest : public WorkOrderTest {
protected:
    void open(const std::function<void(TfrmNumerazione&)>& drive) {
        opened = 0;
        // The handler captures drive by reference, which holds because it is only called while the
        // click below runs, before open returns.
        ui.onDialog = [&](QDialog& dialog) {
            auto* numbering = qobject_cast<TfrmNumerazione*>(&dialog);
            EXPECT_NE(numbering, nullptr);
            if (!numbering)
                return 0;
            ++opened;
            EXPECT_EQ(numbering->lblMemory->text(), QStringLiteral("contratti"));
            QApplication::setActiveWindow(numbering);
            EXPECT_TRUE(QTest::qWaitForWindowActive(numbering));
            drive(*numbering);
            return numbering->result();
        };
        click(window->cmdNumerazione);
        // Exactly one numbering window must appear per click, so a second dialog or a missing one
        // fails the test.
        EXPECT_EQ(opened, 1);
    }

    int opened = 0;
};

TEST_F(NumberingTest, ShowsOneWithoutAFileAndKeepsTheStartWhenApplied) {
    open([](TfrmNumerazione& numbering) {
        EXPECT_EQ(numbering.txtInizio->text(), QStringLiteral("1"));
        EXPECT_EQ(QApplication::focusWidget(), numbering.txtInizio);
        numbering.txtInizio->selectAll();
        // Of "1a0 -0,7" only the digits 1, 0, 0 and 7 get in.
        QTest::keyClicks(numbering.txtInizio, QStringLiteral("1a0 -0,7"));
        EXPECT_EQ(numbering.txtInizio->text(), QStringLiteral("1007")) << "only digits can be typed";
        // Typing 77 adds only the first 7, which fills the fifth and last place.
        QTest::keyClicks(numbering.txtInizio, QStringLiteral("77"));
        EXPECT_EQ(numbering.txtInizio->text(), QStringLiteral("10077")) << "five digits at most";
        numbering.btnApplica->click();
    });
    EXPECT_EQ(storedStart(), QStringLiteral("10077"));

    // 100 with 7 sheets archived: the next Nuovo proposes 107.
    writeSheets(7);
    open([](TfrmNumerazione& numbering) {
        EXPECT_EQ(numbering.txtInizio->text(), QStringLiteral("10077"));
        numbering.txtInizio->setText(QStringLiteral("100"));
        numbering.btnApplica->click();
    });
    click(window->cmdNuovo);
    EXPECT_EQ(window->txtNumScheda->text(), QStringLiteral("107"));
}

TEST_F(NumberingTest, LeavingTheFieldNormalisesItAndApplyStoresWhatItShows) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "1"}, {"  ", "1"}, {"007", "7"}, {"0", "0"}, {"00000", "0"}, {"12,5", "13"}, {"x", "1"}};
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(TfrmNumerazione::normalizedStart(QString::fromLatin1(typed)), QLatin1StringView(shown))
            << typed;

    open([](TfrmNumerazione& numbering) {
        numbering.txtInizio->setText(QStringLiteral("007"));
        // Return moves focus to Applica, and leaving the field rewrites 007 as 7.
        QTest::keyClick(numbering.txtInizio, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), numbering.btnApplica);
        EXPECT_EQ(numbering.txtInizio->text(), QStringLiteral("7"));
        numbering.txtInizio->setFocus();
        // 0042 is applied without leaving the field, so Applica normalises it too and stores 42.
        numbering.txtInizio->setText(QStringLiteral("0042"));
        numbering.btnApplica->click();
    });
    EXPECT_EQ(storedStart(), QStringLiteral("42"));
}

TEST_F(NumberingTest, CancelLeavesTheFileAsItWas) {
    folder.writeFile(QStringLiteral("Contratti.ini"), "[Numerazione Contratti]\nInizio=100\n");
    open([](TfrmNumerazione& numbering) {
        EXPECT_EQ(numbering.txtInizio->text(), QStringLiteral("100"));
        numbering.txtInizio->setText(QStringLiteral("5"));
        numbering.btnAnnulla->click();
    });
    EXPECT_EQ(storedStart(), QStringLiteral("100"));
}

TEST_F(NumberingTest, AStartThatCannotBeWrittenIsReportedAndTheWindowStaysOpen) {
    // A folder with the file's name makes the write fail.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Contratti.ini")));
    open([&](TfrmNumerazione& numbering) {
        numbering.txtInizio->setText(QStringLiteral("100"));
        numbering.btnApplica->click();
        EXPECT_TRUE(numbering.isVisible());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].kind, MessageKind::Error);
        EXPECT_EQ(ui.messages[0].text, archiveAccessMessage());
        numbering.btnAnnulla->click();
    });
}

// A numbering file that cannot be read (here a folder of its name) counts as a missing one, in the
// window and for Nuovo alike.
TEST_F(NumberingTest, AnUnreadableFileCountsAsAMissingStartEverywhere) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Contratti.ini")));
    writeSheets(2);
    open([](TfrmNumerazione& numbering) {
        EXPECT_EQ(numbering.txtInizio->text(), QStringLiteral("1"));
        numbering.reject();
    });
    click(window->cmdNuovo);
    EXPECT_TRUE(ui.messages.empty());
    // The missing start counts as 1, so with 2 sheets archived Nuovo proposes 3.
    EXPECT_EQ(window->txtNumScheda->text(), QStringLiteral("3"));
}

TEST_F(NumberingTest, TheWindowIsWideEnoughForItsWholeCaption) {
    open([](TfrmNumerazione& numbering) {
        // A title bar draws the caption bold, beside the window's icon and buttons.
        QFont title = QApplication::font();
        title.setBold(true);
        const int captionWidth = QFontMetrics(title).horizontalAdvance(numbering.windowTitle());
        EXPECT_GE(numbering.width(), captionWidth + 96);
        numbering.btnAnnulla->click();
    });
}
