/*
 * Tests of the photo helpers. PhotoFiles reads images with the camera orientation applied and
 * names photo files after a trimmed record position. PhotoSlot combines a picture frame with load,
 * save, delete and zoom commands, and TfrmZoom shows the slot's picture nearly full-screen.
 * UiFakes answers file dialogs, records messages and runs modal dialogs through a hook.
 * TempProgramFolder gives each test its own program folder.
 */
#include "media/PhotoFiles.h"
#include "media/PhotoSlot.h"
#include "media/Placeholders.h"
#include "media/TfrmZoom.h"
#include "support/TempProgramFolder.h"
#include "support/UiFakes.h"
#include "ui/PictureFrame.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Because every pixel is one colour, two such images compare equal exactly when their colour and
// size match.
QImage solid(QColor colour, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The slot gets the car-side placeholder and the load status tip. Members are built in declaration
// order, so `owner` already exists when it is passed to the slot as parent, and the slot is
// destroyed before it.
struct VehicleSlot {
    VehicleSlot()
        : slot({QString(), Placeholders::carSide(), QStringLiteral("Carica una foto."), QString()}, &owner) {}
    QWidget owner;
    PhotoSlot slot;
};

} // namespace

// A JPEG as a phone stores a photo taken upright: the pixels lie sideways and an EXIF orientation
// tag (6: turn 90 degrees clockwise) says how to show them.
QByteArray sidewaysPhoneJpeg(QSize stored) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // The JPEG is saved without metadata first, and the EXIF segment is spliced in afterwards.
    EXPECT_TRUE(solid(Qt::green, stored).save(&buffer, "jpg"));
    const QByteArray exif("\xFF\xE1\x00\x22"
                          "Exif\x00\x00"
                          "MM\x00\x2A\x00\x00\x00\x08"
                          "\x00\x01"
                          "\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00"
                          "\x00\x00\x00\x00",
                          36);
    // The segment goes after the two-byte start-of-image marker that every JPEG begins with, so it
    // comes before the image data.
    return jpeg.left(2) + exif + jpeg.mid(2);
}

TEST(PhotoFiles, LoadingAppliesTheCameraOrientation) {
    TempProgramFolder folder;
    folder.writeFile(QStringLiteral("telefono.jpg"), sidewaysPhoneJpeg({80, 40}));
    const QString path = folder.file(QStringLiteral("telefono.jpg"));
    QImageReader plain(path);
    // A plain reader returns the pixels as stored, 80x40, while PhotoFiles::read turns them
    // upright to 40x80.
    ASSERT_EQ(plain.read().size(), QSize(80, 40)) << "stored sideways";
    EXPECT_EQ(PhotoFiles::read(path).size(), QSize(40, 80));
}

TEST(PhotoFiles, NamesFollowTheRecordPosition) {
    TempProgramFolder folder;
    // The position is trimmed before it is used, so " 12 " gives Foto_A_12.jpg.
    EXPECT_EQ(PhotoFiles::workOrderPhotoA(QStringLiteral(" 12 ")),
              folder.file(QStringLiteral("Foto_A_12.jpg")));
    EXPECT_EQ(PhotoFiles::workOrderPhotoB(QStringLiteral("3")), folder.file(QStringLiteral("Foto_B_3.jpg")));
    EXPECT_EQ(PhotoFiles::vehiclePhoto(QStringLiteral("12")),
              folder.file(QStringLiteral("Autoparco/Scheda_Veicolo_12.jpg")));
}

TEST(PhotoSlot, ServesTheVehicleWindowWithoutAWebcamCommand) {
    VehicleSlot v;
    // The vehicle slot has no webcam command and the pointer is null, so any code using it must
    // check for null first.
    EXPECT_EQ(v.slot.btnAcquisisciFoto, nullptr);
    EXPECT_EQ(v.slot.btnCaricaFoto->statusTip(), QStringLiteral("Carica una foto."));
    EXPECT_EQ(v.slot.imgFoto->objectName(), QStringLiteral("imgFoto"));
    EXPECT_EQ(v.slot.picture(), Placeholders::carSide());
}

TEST(PhotoSlot, LoadSaveAndDeleteNeverSayAnything) {
    TempProgramFolder folder;
    UiFakes ui;
    VehicleSlot v;
    const QString good = folder.file(QStringLiteral("buona.jpg"));
    ASSERT_TRUE(solid(Qt::red, {640, 480}).save(good));
    folder.writeFile(QStringLiteral("rotta.jpg"), "non una foto");

    ui.fileAnswers = {good};
    v.slot.btnCaricaFoto->click();
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests[0].title,
              QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap."));
    // The frame keeps the loaded picture at 640x480 rather than scaling it to the frame.
    EXPECT_EQ(v.slot.picture().size(), QSize(640, 480)) << "the frame holds the photo at its full size";

    // An empty answer means the dialog was cancelled, and the current picture stays.
    ui.fileAnswers = {QString()}; // cancelled
    v.slot.btnCaricaFoto->click();
    EXPECT_EQ(v.slot.picture().size(), QSize(640, 480));

    ui.fileAnswers = {folder.file(QStringLiteral("rotta.jpg"))};
    v.slot.btnCaricaFoto->click();
    // An unreadable file replaces the previous photo with imgBianco's blank picture.
    EXPECT_EQ(v.slot.picture(), v.slot.imgBianco->picture());

    v.slot.setPicture(solid(Qt::blue, {100, 50}));
    const QString saved = folder.file(QStringLiteral("copia"));
    ui.fileAnswers = {saved};
    v.slot.btnSalvaFoto->click();
    // The save dialog proposes Foto.jpg as the file name.
    EXPECT_EQ(ui.fileRequests.back().proposed, QStringLiteral("Foto.jpg"));
    EXPECT_EQ(QImageReader(saved).format(), QByteArray("jpeg"))
        << "a name without extension is written as JPEG";

    v.slot.setPicture(solid(Qt::blue, {100, 50}));
    v.slot.btnCancFoto->click();
    EXPECT_EQ(v.slot.picture(), v.slot.imgBianco->picture());
    // Loading, cancelling, a failed load, saving and deleting all passed without a single message.
    EXPECT_TRUE(ui.messages.empty());
}

// A photo that cannot be written is said so, and stays in its frame to be saved again.
TEST(PhotoSlot, AFailedSaveToFileKeepsThePhotoAndSaysSo) {
    TempProgramFolder folder;
    UiFakes ui;
    VehicleSlot v;
    // A directory named cartella.jpg makes the save fail.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("cartella.jpg")));
    const QImage photo = solid(Qt::blue, {100, 50});
    v.slot.setPicture(photo);
    ui.fileAnswers = {folder.file(QStringLiteral("cartella.jpg"))};
    v.slot.btnSalvaFoto->click();
    // The unsaved photo is still in the frame, so the user can try saving it again.
    EXPECT_EQ(v.slot.picture(), photo);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("Attenzione: non è stato possibile salvare la foto nel file cartella.jpg."));
}

TEST(PhotoSlot, ZoomShowsACopyAndClosesOnAClick) {
    UiFakes ui;
    VehicleSlot v;
    const QImage photo = solid(Qt::red, {800, 600});
    v.slot.setPicture(photo);
    int shown = 0;
    ui.onDialog = [&](QDialog& dialog) {
        auto* zoom = qobject_cast<TfrmZoom*>(&dialog);
        EXPECT_NE(zoom, nullptr);
        if (!zoom)
            return 0;
        ++shown;
        EXPECT_EQ(zoom->windowTitle(), QStringLiteral(" Fai clic sulla foto per chiudere questa finestra"));
        EXPECT_EQ(zoom->imgFoto->picture(), photo);
        const QSize screen = zoom->screen()->size();
        // The zoom panel leaves 60 pixels of the screen width and 90 of its height free. On a
        // 1920x1080 screen it is 1860x990.
        EXPECT_EQ(zoom->panFoto->size(), QSize(screen.width() - 60, screen.height() - 90));
        // A click on the photo accepts the dialog, which is how the window closes.
        QTest::mouseClick(zoom->imgFoto, Qt::LeftButton);
        EXPECT_EQ(zoom->result(), QDialog::Accepted);
        return zoom->result();
    };
    v.slot.btnZoomFoto->click();
    EXPECT_EQ(shown, 1);
    // The zoom worked on a copy, so the slot's picture is unchanged.
    EXPECT_EQ(v.slot.picture(), photo);
}
