#include "AppTestSupport.h"

#include "app/Maker.h"
#include "app/Startup.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "app/TfrmPassword.h"
#include "app/TfrmSplash.h"
#include "clients/TfrmClienti.h"
#include "fleet/TfrmAutoparco.h"
#include "ui/ClickLabel.h"
#include "ui/LinkColours.h"
#include "ui/TfrmGuida.h"
#include "workorders/TfrmInterventi.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {

class LauncherTest : public ShellTest {
protected:
    // The password is stored upper-cased and typed in lower case; login upper-cases the entry, so
    // this succeeds. The assertion stops the test if the launcher did not take over.
    void SetUp() override {
        storePassword(QStringLiteral("CHIAVEINIZIALE"));
        frmPassword->show();
        frmPassword->txtPassword->setText(QStringLiteral("chiaveiniziale"));
        frmPassword->cmdOK->click();
        ASSERT_TRUE(frmAvvio->isVisible());
    }
};

TEST(Startup, CreatesTheWindowsOnceAndHidden) {
    // createWindows fills the global pointers with hidden windows. A second call must leave the
    // very same objects, which the two arrays then compare pair by pair.
    Startup::createWindows();
    QWidget* const windows[] = {frmPassword,  frmAvvio,   frmCambiaPassword,
                                frmAutoparco, frmClienti, frmInterventi};
    for (QWidget* window : windows) {
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    }
    Startup::createWindows();
    const QWidget* const again[] = {frmPassword,  frmAvvio,   frmCambiaPassword,
                                    frmAutoparco, frmClienti, frmInterventi};
    // 6 is the number of entries in both arrays.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(windows[i], again[i]);
}

TEST(Startup, SpeaksItalian) {
    Startup::configure(*qApp);
    EXPECT_EQ(QLocale().language(), QLocale::Italian);
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("x"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // A button text may carry an ampersand for its shortcut, so it is removed before comparing.
    const auto label = [&](QMessageBox::StandardButton b) {
        return box.button(b)->text().remove(QLatin1Char('&'));
    };
    EXPECT_EQ(label(QMessageBox::Yes), QString::fromUtf16(u"Sì"));
    EXPECT_EQ(label(QMessageBox::No), QStringLiteral("No"));
    EXPECT_EQ(label(QMessageBox::Cancel), QStringLiteral("Annulla"));
}

TEST_F(LauncherTest, ShowsTheLauncherMaximisedWithItsTiles) {
    EXPECT_EQ(frmAvvio->windowTitle(), QStringLiteral(" Torvale"));
    EXPECT_TRUE(frmAvvio->windowState().testFlag(Qt::WindowMaximized));
    // The minimum size keeps the maximised launcher from being shrunk below its tile layout.
    EXPECT_EQ(frmAvvio->minimumSize(), QSize(1016, 713));
    const std::pair<ClickLabel*, QSize> pictures[] = {
        {frmAvvio->imgApp01, {298, 388}}, {frmAvvio->imgApp02, {298, 388}}, {frmAvvio->imgApp03, {298, 388}},
        {frmAvvio->btnApp01, {258, 45}},  {frmAvvio->btnApp02, {258, 45}},  {frmAvvio->btnApp03, {258, 45}},
        {frmAvvio->imgGuida, {150, 52}},  {frmAvvio->imgEsci, {150, 52}}};
    for (const auto& [picture, size] : pictures) {
        EXPECT_EQ(picture->size(), size) << picture->objectName().toStdString();
        EXPECT_EQ(picture->cursor().shape(), Qt::PointingHandCursor);
        // ASSERT because the pixel loop below relies on the image having the label's size.
        const QImage image = picture->pixmap().toImage();
        ASSERT_EQ(image.size(), size);
        // Drawn, not a blank square.
        QSet<QRgb> colours;
        // Every third pixel in both directions is sampled: 298 by 388 gives 100 by 130, that is
        // 13000 samples. More than 20 distinct colours shows a drawn picture, where a blank or
        // single-colour pixmap would give one or two.
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 20) << picture->objectName().toStdString();
    }
}

TEST_F(LauncherTest, EveryTileOpensItsWindowAndClosingItComesBack) {
    struct Case {
        ClickLabel* picture;
        QWidget* window;
        const char* caption;
    };
    // Each application has two clickable pictures, the large image and the button under it, and
    // both must open the same window.
    const Case cases[] = {{frmAvvio->imgApp01, frmClienti, " Torvale - Anagrafica Clienti"},
                          {frmAvvio->btnApp01, frmClienti, " Torvale - Anagrafica Clienti"},
                          {frmAvvio->imgApp02, frmAutoparco, " Torvale - Parco Automezzi"},
                          {frmAvvio->btnApp02, frmAutoparco, " Torvale - Parco Automezzi"},
                          {frmAvvio->imgApp03, frmInterventi, " Torvale - Schede Interventi"},
                          {frmAvvio->btnApp03, frmInterventi, " Torvale - Schede Interventi"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture->objectName().toStdString());
        QTest::mouseClick(c.picture, Qt::LeftButton);
        EXPECT_TRUE(c.window->isVisible());
        EXPECT_TRUE(c.window->windowState().testFlag(Qt::WindowMaximized));
        EXPECT_EQ(c.window->windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_FALSE(frmAvvio->isVisible());

        // Closing an application window hides it and shows the launcher again, so each case starts
        // from the launcher.
        c.window->close();
        EXPECT_FALSE(c.window->isVisible());
        EXPECT_TRUE(frmAvvio->isVisible());
    }
    // Hidden, never destroyed: the same instances come back.
    const QWidget* clients = frmClienti;
    QTest::mouseClick(frmAvvio->imgApp01, Qt::LeftButton);
    EXPECT_EQ(frmClienti, clients);
    EXPECT_TRUE(clients->isVisible());
    // None of the openings ended the program or showed a message.
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(fakes.messages.empty());
}

TEST_F(LauncherTest, ClosingTheLauncherOrItsExitPictureEndsTheProgram) {
    // Closing the launcher counts as an exit, unlike the application windows closed above.
    frmAvvio->close();
    EXPECT_EQ(exits, 1);
    // The exit picture is clicked on the same launcher after that close; the counter going from 1
    // to 2 shows that it ends the program as well.
    QTest::mouseClick(frmAvvio->imgEsci, Qt::LeftButton);
    EXPECT_EQ(exits, 2);
}

TEST_F(LauncherTest, APressReleasedOutsideAPictureIsNoClick) {
    QTest::mousePress(frmAvvio->imgApp01, Qt::LeftButton);
    // The release point (-5, -5) lies outside the label, so this press and release must not count
    // as a click.
    QTest::mouseRelease(frmAvvio->imgApp01, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(frmClienti->isVisible());
}

TEST_F(LauncherTest, TheWebPictureOpensTheMakersSite) {
    QTest::mouseClick(frmAvvio->imgSito, Qt::LeftButton);
    // Exactly one opening, that of the maker's site.
    EXPECT_EQ(fakes.opened, QStringList{QStringLiteral("https://www.torvale.example")});
}

TEST_F(LauncherTest, TheHelpPictureOpensAFreshOverviewEachTime) {
    std::vector<QString> titles;
    // Called once for each opening; each time a newly built dialog must show the overview with the
    // plain link colour.
    fakes.onDialog = [&](QDialog& dialog) {
        auto* help = qobject_cast<TfrmGuida*>(&dialog);
        EXPECT_NE(help, nullptr);
        if (!help)
            return 0;
        EXPECT_EQ(help->parentWidget(), frmAvvio);
        EXPECT_EQ(help->windowTitle(), QStringLiteral(" Guida all'utilizzo del software"));
        EXPECT_EQ(LinkColours::colourOf(help->lnkWeb), LinkColours::linkColour);
        titles.push_back(help->lblTitolo->text());
        // The edit shows LF line ends, so paragraphs split at a single empty line. The 38
        // paragraphs and index 36 match the overview page checked in HelpTest.
        const QStringList paragraphs = help->txtGuida->toPlainText().split(QStringLiteral("\n\n"));
        EXPECT_EQ(paragraphs.size(), 38);
        EXPECT_TRUE(paragraphs.value(36).contains(QStringLiteral("\"chiaveiniziale\"")));
        // Leave it coloured by a press: the next opening must not remember it.
        QTest::mousePress(help->lnkWeb, Qt::LeftButton);
        help->btnChiudi->click();
        return help->result();
    };
    // Two clicks give two dialogs: the second must not inherit the pressed colour that the first
    // was left with.
    QTest::mouseClick(frmAvvio->imgGuida, Qt::LeftButton);
    QTest::mouseClick(frmAvvio->imgGuida, Qt::LeftButton);
    EXPECT_EQ(titles, (std::vector<QString>{QStringLiteral("Uno sguardo a Torvale"),
                                            QStringLiteral("Uno sguardo a Torvale")}));
    EXPECT_TRUE(frmAvvio->findChildren<TfrmGuida*>().isEmpty()); // discarded after closing
}

TEST_F(LauncherTest, TheCopyrightPictureShowsTheMakersCard) {
    int shown = 0;
    fakes.onDialog = [&](QDialog& dialog) {
        auto* splash = qobject_cast<TfrmSplash*>(&dialog);
        EXPECT_NE(splash, nullptr);
        if (!splash)
            return 0;
        ++shown;
        EXPECT_TRUE(splash->windowTitle().contains(QStringLiteral("Torvale")));
        EXPECT_TRUE(splash->windowTitle().contains(Maker::name()));
        EXPECT_FALSE(splash->imgScheda->pixmap().isNull());
        EXPECT_EQ(splash->lnkWeb->text(), Maker::site());
        EXPECT_TRUE(splash->lnkWeb->font().underline());

        // Pressing the web picture colours the link as a press on the link itself would. Its
        // release, and the later click on the link, each open the site, hence the two entries.
        QTest::mousePress(splash->imgWeb, Qt::LeftButton);
        EXPECT_EQ(LinkColours::colourOf(splash->lnkWeb), LinkColours::pressedColour);
        QTest::mouseRelease(splash->imgWeb, Qt::LeftButton);
        EXPECT_EQ(LinkColours::colourOf(splash->lnkWeb), LinkColours::linkColour);
        QTest::mouseClick(splash->lnkWeb, Qt::LeftButton);
        splash->btnChiudi->click();
        return splash->result();
    };
    QTest::mouseClick(frmAvvio->imgCopyright, Qt::LeftButton);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(fakes.opened, QStringList({Maker::site(), Maker::site()}));
    EXPECT_TRUE(frmAvvio->findChildren<TfrmSplash*>().isEmpty());
    // Showing the card does not hide the launcher.
    EXPECT_TRUE(frmAvvio->isVisible());
}

} // namespace
