/*
 * Checks the help text and the window that shows it. The HelpPages tests split each page body at
 * empty lines, then pin each page's title, its paragraph count and the overview's reuse of the
 * three application pages. The window test sets a UiFakes dialog hook and calls HelpPages::open.
 * The hook inspects and drives the TfrmGuida while it is open, and every file handed to the opener
 * is collected in fakes.opened. The EnterChain test moves focus with real key events, so it first
 * shows and activates a window.
 */
#include "support/TempProgramFolder.h"
#include "support/UiFakes.h"

#include "ui/ClickLabel.h"
#include "ui/EnterChain.h"
#include "ui/HelpPages.h"
#include "ui/LinkColours.h"
#include "ui/TfrmGuida.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Paragraphs are separated by an empty line written as CR LF CR LF, so a body "A\r\n\r\nB" gives
// two entries; a lone CR LF inside a paragraph stays in it and fails the line-break check below.
QStringList paragraphsOf(HelpTopic topic) {
    return HelpPages::page(topic).body.split(QStringLiteral("\r\n\r\n"));
}

TEST(HelpPages, EachPageHasItsTitleAndParagraphs) {
    struct Case {
        HelpTopic topic;
        const char* title;
        qsizetype paragraphs;
    };
    const Case cases[] = {{HelpTopic::Overview, "Uno sguardo a Torvale", 38},
                          {HelpTopic::Clients, "App Anagrafica Clienti", 10},
                          {HelpTopic::Fleet, "App Parco Automezzi", 11},
                          {HelpTopic::WorkOrders, "App Schede Interventi", 12},
                          {HelpTopic::ClientExport, "Esportazione archivio clienti in Excel", 3},
                          {HelpTopic::VehicleExport, "Esportazione archivio veicoli in Excel", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(HelpPages::page(c.topic).title, QString::fromLatin1(c.title));
        const QStringList paragraphs = paragraphsOf(c.topic);
        EXPECT_EQ(paragraphs.size(), c.paragraphs);
        for (const QString& paragraph : paragraphs) {
            // More than 30 characters per paragraph also rejects the empty entry that a doubled
            // separator would leave in the list.
            EXPECT_GT(paragraph.size(), 30);
            EXPECT_FALSE(paragraph.contains(QLatin1Char('\n')) || paragraph.contains(QLatin1Char('\r')));
            // A paragraph with blanks at either end would mean stray spaces around a separator.
            EXPECT_EQ(paragraph, paragraph.trimmed());
        }
    }
}

TEST(HelpPages, TheOverviewRepeatsTheThreeApplicationPagesInOrder) {
    const QStringList overview = paragraphsOf(HelpTopic::Overview);
    // mid(start, count). Entry 0 is the overview's own opening, then 10 client paragraphs at 1 to
    // 10, 11 fleet ones at 11 to 21 and 12 work-order ones at 22 to 33. Of the 38 in all, 34 to 37
    // belong to the overview again, and 36 quotes chiaveiniziale.
    EXPECT_EQ(overview.mid(1, 10), paragraphsOf(HelpTopic::Clients));
    EXPECT_EQ(overview.mid(11, 11), paragraphsOf(HelpTopic::Fleet));
    EXPECT_EQ(overview.mid(22, 12), paragraphsOf(HelpTopic::WorkOrders));
    EXPECT_TRUE(overview[36].contains(QStringLiteral("\"chiaveiniziale\"")));

    const QStringList clients = paragraphsOf(HelpTopic::ClientExport);
    const QStringList vehicles = paragraphsOf(HelpTopic::VehicleExport);
    EXPECT_TRUE(clients[0].contains(QStringLiteral("tutti i clienti")));
    EXPECT_TRUE(vehicles[0].contains(QStringLiteral("tutti i veicoli")));
    // The two export pages may differ only in their first paragraph; mid(1) drops it, so the other
    // two must match word for word.
    EXPECT_EQ(clients.mid(1), vehicles.mid(1));
}

// Each test gets a program folder whose path holds a blank, plus fakes that receive the dialogs
// and record every opened file.
class HelpWindowTest : public ::testing::Test {
protected:
    TempProgramFolder folder; // its path has a blank in it
    UiFakes fakes;
};

TEST_F(HelpWindowTest, ShowsThePageAndOpensTheManualByItsQuotedPath) {
    QWidget owner;
    int shown = 0;
    // The hook receives each dialog while it is open and returns its result. Returning 0 when the
    // cast fails lets the test go on after the failed expectation, and shown counts the calls.
    fakes.onDialog = [&](QDialog& dialog) {
        auto* help = qobject_cast<TfrmGuida*>(&dialog);
        EXPECT_NE(help, nullptr);
        if (!help)
            return 0;
        ++shown;
        EXPECT_EQ(help->parentWidget(), &owner);
        EXPECT_EQ(help->size(), QSize(670, 572));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        EXPECT_EQ(help->minimumSize(), help->maximumSize());
        EXPECT_FALSE(help->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(help->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(help->lblTitolo->text(), QStringLiteral("App Parco Automezzi"));
        EXPECT_TRUE(help->lblTitolo->font().bold());
        EXPECT_TRUE(help->txtGuida->isReadOnly());
        EXPECT_TRUE(help->txtGuida->font().bold());
        // The page body breaks lines with CR LF while the edit's plain text uses LF, so the
        // expected text is converted before comparing.
        EXPECT_EQ(
            help->txtGuida->toPlainText(),
            HelpPages::page(HelpTopic::Fleet).body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_EQ(help->lnkWeb->text(), QStringLiteral("Visualizza guida in formato PDF"));
        EXPECT_TRUE(help->lnkWeb->font().underline());
        // Long paragraphs wrap, a long page scrolls.
        EXPECT_EQ(help->txtGuida->horizontalScrollBar()->maximum(), 0);
        EXPECT_GT(help->txtGuida->verticalScrollBar()->maximum(), 0);

        // A press shows the pressed colour and a release brings back the link colour. Both
        // releases land on their widget and count as clicks, and each opens the manual, which is
        // why fakes.opened holds it twice.
        QTest::mousePress(help->lnkWeb, Qt::LeftButton);
        EXPECT_EQ(LinkColours::colourOf(help->lnkWeb), LinkColours::pressedColour);
        QTest::mouseRelease(help->lnkWeb, Qt::LeftButton);
        EXPECT_EQ(LinkColours::colourOf(help->lnkWeb), LinkColours::linkColour);
        QTest::mousePress(help->imgPDF, Qt::LeftButton);
        EXPECT_EQ(LinkColours::colourOf(help->lnkWeb), LinkColours::pressedColour);
        QTest::mouseRelease(help->imgPDF, Qt::LeftButton);
        EXPECT_EQ(LinkColours::colourOf(help->lnkWeb), LinkColours::linkColour);
        // Closing through the button sets the result that the hook hands back.
        help->btnChiudi->click();
        return help->result();
    };
    HelpPages::open(&owner, HelpTopic::Fleet);
    EXPECT_EQ(shown, 1);
    // The manual's path is wrapped in double quotes because the folder path has a blank. The
    // assertion below makes sure that blank exists, or the quoting would go unchecked.
    const QString manual = QString(QLatin1Char('"') + folder.path() + QStringLiteral("Guida.pdf\""));
    ASSERT_TRUE(folder.path().contains(QLatin1Char(' ')));
    EXPECT_EQ(fakes.opened, QStringList({manual, manual}));
    // No TfrmGuida is left among the owner's children once open returns.
    EXPECT_TRUE(owner.findChildren<TfrmGuida*>().isEmpty());
}

TEST(EnterChain, MovesAlongTheChainAndStopsOrWraps) {
    // Runs the same key sequence for both ends: Stop leaves the focus on the last edit, Wrap sends
    // it back to the first.
    for (const EnterChain::End end : {EnterChain::End::Stop, EnterChain::End::Wrap}) {
        QWidget window;
        auto* a = new QLineEdit(&window);
        auto* b = new QLineEdit(&window);
        auto* c = new QLineEdit(&window);
        int returns = 0;
        QObject::connect(c, &QLineEdit::returnPressed, [&] { ++returns; });
        EnterChain::link({a, b, c}, end);
        window.show();
        window.activateWindow();
        // Focus moves and key delivery need an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        a->setFocus();
        QTest::keyClick(a, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), b);
        // The keypad Enter key moves along the chain just as Return does.
        QTest::keyClick(b, Qt::Key_Enter);
        EXPECT_EQ(QApplication::focusWidget(), c);
        QTest::keyClick(c, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), end == EnterChain::End::Wrap ? a : c);
        EXPECT_EQ(returns, 0); // Enter is the chain's, not the edit's
        // Once the chain has moved, ordinary keys still reach the focused edit; the edits start
        // empty, so typing x leaves exactly "x".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
        EXPECT_EQ(static_cast<QLineEdit*>(QApplication::focusWidget())->text(), QStringLiteral("x"));
    }
}

} // namespace
