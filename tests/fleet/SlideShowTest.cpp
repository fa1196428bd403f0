#include "FleetFixture.h"

#include "fleet/TfrmSlideshow_Automezzi.h"
#include "platform/ModalRunner.h"

#include <QDir>
#include <QMessageBox>
#include <QTimer>

namespace {

// The slide show on its own, shown as its command shows it, its timer driven by hand.
class SlideShowTest : public ::testing::Test {
protected:
    void SetUp() override { show.show(); }

    // What is on screen after one more step: "start" for the start picture, otherwise the colour.
    QString step() {
        show.tmrSlideTimer();
        return onScreen();
    }

    QString onScreen() const {
        const QImage picture = show.imgFoto->picture();
        if (picture == show.imgBianco->picture())
            return QStringLiteral("start");
        for (const auto& [colour, name] :
             {std::pair{QColor(Qt::red), "red"}, std::pair{QColor(Qt::green), "green"},
              std::pair{QColor(Qt::blue), "blue"}})
            if (looksLike(picture, colour))
                return QLatin1StringView(name);
        return QStringLiteral("other");
    }

    void savePhoto(int position, QColor colour) const {
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Autoparco")));
        ASSERT_TRUE(
            solid(colour).save(folder.file(QStringLiteral("Autoparco/Scheda_Veicolo_%1.jpg").arg(position))));
    }

    TempProgramFolder folder;
    UiFakes ui;
    TfrmSlideshow_Automezzi show;
};

} // namespace

TEST_F(SlideShowTest, ThreeVehiclesCycleInRecordOrderWithTheLastShownTwice) {
    EXPECT_EQ(show.tmrSlide->interval(), 6000);
    EXPECT_TRUE(show.tmrSlide->isActive()) << "started when the window is shown";
    EXPECT_EQ(onScreen(), QStringLiteral("start"));

    writeVehicles(
        {{.tipo = QStringLiteral("a")}, {.tipo = QStringLiteral("b")}, {.tipo = QStringLiteral("c")}});
    savePhoto(1, Qt::red);
    savePhoto(2, Qt::green);
    savePhoto(3, Qt::blue);
    QStringList seen;
    for (int i = 0; i < 6; ++i)
        seen << step();
    EXPECT_EQ(seen, QStringList({QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("blue"),
                                 QStringLiteral("blue"), QStringLiteral("red"), QStringLiteral("green")}));
    EXPECT_EQ(show.lblPosizione->text(), QStringLiteral("2"));

    // A missing photo shows the start picture; a vehicle added meanwhile joins the cycle.
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("Autoparco/Scheda_Veicolo_3.jpg"))));
    writeVehicles({{.tipo = QStringLiteral("d")}});
    savePhoto(4, Qt::green);
    seen.clear();
    for (int i = 0; i < 4; ++i)
        seen << step();
    EXPECT_EQ(seen, QStringList({QStringLiteral("start"), QStringLiteral("green"), QStringLiteral("green"),
                                 QStringLiteral("red")}));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(show.isVisible());
}

TEST_F(SlideShowTest, AnEmptyArchiveEndsTheShowAfterTheFirstInterval) {
    EXPECT_EQ(onScreen(), QStringLiteral("start"));
    step();
    EXPECT_EQ(ui.onlyMessage(), QStringLiteral("L'archivio non contiene nessuna scheda."));
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Information);
    EXPECT_FALSE(show.tmrSlide->isActive());
    EXPECT_FALSE(show.isVisible());
    EXPECT_EQ(show.lblPosizione->text(), QString());
    EXPECT_TRUE(QFileInfo::exists(folder.file(archiveName))) << "the missing archive is created empty";
    EXPECT_EQ(QFileInfo(folder.file(archiveName)).size(), 0);
}

// The cycle goes on after an access failure, but a step that comes while the failure is still on
// screen opens no second box.
TEST_F(SlideShowTest, AnAccessFailureIsToldOnceAndTheCycleGoesOn) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(archiveName)); // a folder where the archive should be
    int boxes = 0;
    ModalRunner::setHook([&](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        EXPECT_NE(box, nullptr);
        if (!box)
            return int(QDialog::Rejected);
        ++boxes;
        EXPECT_EQ(Messages::kindOf(*box), MessageKind::Error);
        EXPECT_TRUE(box->text().startsWith(
            QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.")));
        show.tmrSlideTimer(); // the timer fires while the box is open
        return int(QMessageBox::Ok);
    });
    step();
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(onScreen(), QStringLiteral("start"));
    EXPECT_EQ(show.lblPosizione->text(), QString());
    EXPECT_TRUE(show.tmrSlide->isActive());
    EXPECT_TRUE(show.isVisible());

    ASSERT_TRUE(QDir(folder.path()).rmdir(archiveName));
    writeVehicles({{.tipo = QStringLiteral("a")}});
    savePhoto(1, Qt::blue);
    EXPECT_EQ(step(), QStringLiteral("blue"));
    EXPECT_EQ(boxes, 1);
}

TEST_F(SlideShowTest, AClickOnThePhotoClosesTheShow) {
    QTest::mouseClick(show.imgFoto, Qt::LeftButton);
    EXPECT_FALSE(show.isVisible());
    EXPECT_FALSE(show.tmrSlide->isActive());
}
