/*
 * Tests the vehicle search window over a four-vehicle archive: its filters, opening a found
 * vehicle in the fleet window, and the colours it draws. SetUp writes the vehicles and opens a
 * TfrmTrovaAutomezzi over the fixture's fleet window. Cerca fills the list, and a double-click
 * hands that vehicle's position back to the fleet window, which shows the record and its photo.
 */
#include "FleetFixture.h"

#include "archive/FleetLists.h"
#include "fleet/TfrmTrovaAutomezzi.h"
#include "lists/SummaryList.h"
#include "ui/HouseStyle.h"

#include <QDir>
#include <QPushButton>

namespace {

// Two makes differ only in case and two holders contain "ros", so a filter has to ignore case and
// match anywhere in the text.
const std::vector<Vehicle> fleet = {
    {.tipo = QStringLiteral("Autovettura"),
     .marca = QStringLiteral("Fiat"),
     .modello = QStringLiteral("Panda"),
     .targa = QStringLiteral("AB123CD"),
     .autista = QStringLiteral("Rossi Mario"),
     .anno = QStringLiteral("2015"),
     .chilometri = QStringLiteral("123.456")},
    {.tipo = QStringLiteral("Furgone"),
     .marca = QStringLiteral("FIAT"),
     .modello = QStringLiteral("Ducato"),
     .targa = QStringLiteral("CD456EF"),
     .autista = QStringLiteral("Bianchi Luca")},
    {.tipo = QStringLiteral("Autovettura"),
     .marca = QStringLiteral("Lancia"),
     .modello = QStringLiteral("Ypsilon"),
     .targa = QStringLiteral("EF789GH"),
     .autista = QStringLiteral("Verdi Rosa")},
    {.tipo = QStringLiteral("Autocarro"),
     .marca = QStringLiteral("Fiat"),
     .modello = QStringLiteral("Fiorino"),
     .targa = QStringLiteral("GH012IL"),
     .autista = QStringLiteral("Carosi Anna"),
     .proprietario = QStringLiteral("Concessionaria Sud")},
};

class FleetSearchTest : public FleetTest {
protected:
    void SetUp() override {
        FleetTest::SetUp();
        writeVehicles(fleet);
        // Created over the fleet window, which a double-click fills.
        search = std::make_unique<TfrmTrovaAutomezzi>(window.get());
        search->lblMemory->setText(QStringLiteral("autoparco"));
        search->show();
    }
    void TearDown() override {
        // Destroyed before the fixture tears down the fleet window it was created over.
        search.reset();
        FleetTest::TearDown();
    }

    std::unique_ptr<TfrmTrovaAutomezzi> search;
};

} // namespace

// The make and the owner (the box captioned "Proprietario:") combine; the lines are the vehicle
// search's own, sorted.
TEST_F(FleetSearchTest, FiltersListTheMatchingVehiclesSorted) {
    EXPECT_EQ(search->focusWidget(), search->txtTipo);
    // "FIAT" matches three makes whatever the case, and "ros" matches Rossi and Carosi. Together
    // they leave vehicles 1 and 4, listed 4 then 1 because Autocarro sorts before Autovettura.
    search->txtMarca->setText(QStringLiteral("FIAT"));
    search->txtAutista->setText(QStringLiteral("ros"));
    QTest::mouseClick(search->btnCerca, Qt::LeftButton);
    // Once a search has run, the results panel takes the place of the start panel.
    EXPECT_TRUE(search->panContainer->isVisible());
    EXPECT_FALSE(search->panAvvio->isVisible());
    EXPECT_EQ(search->lstRecords->lines(), linesOf(FleetLists::searchLine(), fleet, {4, 1}));
    EXPECT_EQ(search->lstRecords->lines()[1],
              QStringLiteral("Autovettura           Fiat Panda                      Targa: AB123CD     "
                             "  Titolare: Rossi Mario                     Anno: 2015        Km: 123.456"));
    EXPECT_EQ(search->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 2 schede"));
    // After the search, focus moves from the type box to Trova.
    EXPECT_EQ(search->focusWidget(), search->txtTrova);
}

TEST_F(FleetSearchTest, DoubleClickShowsTheVehicleInTheFleetWindow) {
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Autoparco")));
    // Only vehicle 3 gets a photo, so vehicle 4 should show the placeholder and vehicle 3 should
    // show blue.
    ASSERT_TRUE(solid(Qt::blue).save(photoFile(3)));
    search->txtProprietario->setText(QStringLiteral("sud"));
    QTest::mouseClick(search->btnCerca, Qt::LeftButton);
    ASSERT_EQ(search->lstRecords->count(), 1);
    // Text typed before the double-click should be replaced by the record's empty note.
    window->txtNote->setText(QStringLiteral("typed before"));
    doubleClickLine(search->lstRecords, 0);

    EXPECT_FALSE(search->isVisible());
    EXPECT_EQ(window->lblPosizione->text(), QStringLiteral("4"));
    EXPECT_EQ(window->txtModello->text(), QStringLiteral("Fiorino"));
    EXPECT_EQ(window->txtProprietario->text(), QStringLiteral("Concessionaria Sud"));
    EXPECT_EQ(window->txtNote->text(), QString()) << "every field comes from the record";
    EXPECT_EQ(window->imgFoto->picture(), window->imgBianco->picture()) << "vehicle 4 has no photo";

    // The search window closed on the double-click, so a new one is opened for the second lookup.
    search = std::make_unique<TfrmTrovaAutomezzi>(window.get());
    search->lblMemory->setText(QStringLiteral("autoparco"));
    search->show();
    search->txtModello->setText(QStringLiteral("ypsilon"));
    QTest::mouseClick(search->btnCerca, Qt::LeftButton);
    doubleClickLine(search->lstRecords, 0);
    EXPECT_EQ(window->lblPosizione->text(), QStringLiteral("3"));
    EXPECT_TRUE(looksLike(window->imgFoto->picture(), Qt::blue));
    EXPECT_TRUE(ui.messages.empty());
}

// The window stands on a gradient from steel blue at the top to white at the bottom, seen through the
// panels; the hint under the list is crimson.
TEST_F(FleetSearchTest, StandsOnASteelBlueGradientWithACrimsonHint) {
    // Two colours count as near when each channel differs by less than 24.
    const auto near = [](QColor seen, QColor wanted) {
        return qAbs(seen.red() - wanted.red()) < 24 && qAbs(seen.green() - wanted.green()) < 24 &&
               qAbs(seen.blue() - wanted.blue()) < 24;
    };
    // The colours are checked both on the start panel and after Cerca has shown the results.
    for (bool results : {false, true}) {
        if (results)
            QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        const QImage shot = search->grab().toImage();
        const int x = shot.width() / 2;
        EXPECT_TRUE(near(shot.pixelColor(x, 2), HouseStyle::steelBlue))
            << shot.pixelColor(x, 2).name().toStdString();
        EXPECT_TRUE(near(shot.pixelColor(x, shot.height() - 3), Qt::white))
            << shot.pixelColor(x, shot.height() - 3).name().toStdString();
        // Through the panel's veil the top is still blue, clearly bluer than the bottom.
        const QColor top = shot.pixelColor(x, 17);
        EXPECT_GT(top.blue() - top.red(), 40) << top.name().toStdString();
    }
    const QImage hint = search->lblRigo03->grab().toImage();
    // The hint passes if any single pixel is near hintColour, since the label also shows
    // background.
    bool crimson = false;
    for (int y = 0; y < hint.height() && !crimson; ++y)
        for (int x = 0; x < hint.width() && !crimson; ++x)
            crimson = near(hint.pixelColor(x, y), TfrmTrovaAutomezzi::hintColour);
    EXPECT_TRUE(crimson) << "the hint is drawn in crimson";
}
