/*
 * Tests of the logo window. Each test opens TfrmLogo through ModalRunner, with UiFakes standing in
 * for the modal call, and drives the window's controls from inside that call. Afterwards the test
 * reads Logo.bmp back from a TempProgramFolder created at its start. With no file the window shows
 * the euro placeholder. The window can also clear the logo or load a chosen image, and it writes
 * the result as a bitmap only when Applica is clicked.
 */
#include "media/Placeholders.h"
#include "media/TfrmLogo.h"
#include "platform/ModalRunner.h"
#include "support/LayoutChecks.h"
#include "support/TempProgramFolder.h"
#include "support/UiFakes.h"
#include "ui/ClickLabel.h"
#include "ui/PictureFrame.h"

#include <QDir>
#include <QImageReader>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Opens the logo window as the work-order window does and lets `drive` use it.
void openLogo(UiFakes& ui, const std::function<void(TfrmLogo&)>& drive) {
    // The owner outlives the whole exec, so the window has a parent throughout, as it has when the
    // work-order window opens it.
    QWidget owner;
    int shown = 0;
    // UiFakes runs this hook instead of showing the dialog, and its return value becomes the
    // dialog result. `shown` proves the hook ran exactly once.
    ui.onDialog = [&](QDialog& dialog) {
        auto* logo = qobject_cast<TfrmLogo*>(&dialog);
        EXPECT_NE(logo, nullptr);
        // Returning 0 when the dialog has the wrong type lets the EXPECT above report the failure
        // instead of the test dereferencing a null pointer.
        if (!logo)
            return 0;
        ++shown;
        drive(*logo);
        return logo->result();
    };
    TfrmLogo logo(&owner);
    ModalRunner::exec(logo);
    EXPECT_EQ(shown, 1);
}

// The file is checked by content, so a Logo.bmp written in another format fails the format check
// even though its name is right.
QImage logoFile(const TempProgramFolder& folder) {
    QImageReader reader(folder.file(QStringLiteral("Logo.bmp")));
    EXPECT_EQ(reader.format(), QByteArray("bmp"));
    return reader.read();
}

} // namespace

TEST(Logo, WithoutAFileShowsTheEuroAndApplyWritesIt) {
    TempProgramFolder folder;
    UiFakes ui;
    openLogo(ui, [](TfrmLogo& logo) {
        EXPECT_EQ(logo.windowTitle(), QStringLiteral(" Impostazione logo"));
        // With no Logo.bmp in the folder, the shown picture equals imgTemp's default euro picture.
        EXPECT_EQ(logo.imgLogo->picture(), logo.imgTemp->picture());
        logo.btnApplica->click();
    });
    const QImage stored = logoFile(folder);
    // 297x184 is the size of the euro placeholder, so Applica stored it unscaled.
    EXPECT_EQ(stored.size(), QSize(297, 184));
    EXPECT_EQ(stored.convertToFormat(QImage::Format_RGB32),
              Placeholders::euroLogo().convertToFormat(QImage::Format_RGB32));
    // A successful Applica shows no message at all.
    EXPECT_TRUE(ui.messages.empty());
}

TEST(Logo, RemovedLogoIsStoredAsTwoWhitePixelsAndResetBringsTheEuroBack) {
    TempProgramFolder folder;
    UiFakes ui;
    openLogo(ui, [](TfrmLogo& logo) {
        // The sequence is clear, reset to the euro, clear again. Applica writes the state left by
        // the last step.
        QTest::mouseClick(logo.btnCancLogo, Qt::LeftButton);
        EXPECT_EQ(logo.imgLogo->picture().size(), QSize(2, 2));
        QTest::mouseClick(logo.imgEuro, Qt::LeftButton);
        EXPECT_EQ(logo.imgLogo->picture(), logo.imgTemp->picture());
        QTest::mouseClick(logo.btnCancLogo, Qt::LeftButton);
        logo.btnApplica->click();
    });
    const QImage stored = logoFile(folder);
    ASSERT_EQ(stored.size(), QSize(2, 2));
    // The pixel at (1,1) stands for the white fill of the cleared logo.
    EXPECT_EQ(stored.pixelColor(1, 1), QColor(Qt::white));
}

TEST(Logo, AChosenJpegIsStoredAsBitmapAtItsOwnSize) {
    TempProgramFolder folder;
    UiFakes ui;
    QImage big(800, 500, QImage::Format_RGB32);
    // A flat colour keeps the JPEG decodable at exactly its size, whatever the compression does.
    big.fill(QColor(0x20, 0x80, 0x20));
    const QString chosen = folder.file(QStringLiteral("marchio.jpg"));
    ASSERT_TRUE(big.save(chosen));
    // The fake file dialog answers the next request with this path.
    ui.fileAnswers = {chosen};
    openLogo(ui, [&](TfrmLogo& logo) {
        logo.btnSfoglia->click();
        EXPECT_EQ(ui.fileRequests.back().title,
                  QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."));
        logo.btnApplica->click();
    });
    // The stored bitmap keeps all 800x500 pixels, even though the frame showing it is smaller.
    EXPECT_EQ(logoFile(folder).size(), QSize(800, 500));

    // Annulla writes nothing; an unreadable choice shows the default logo.
    folder.writeFile(QStringLiteral("rotto.jpg"), "??");
    ui.fileAnswers = {folder.file(QStringLiteral("rotto.jpg"))};
    // This second opening starts from the 800x500 logo stored above and then chooses the
    // unreadable file.
    openLogo(ui, [](TfrmLogo& logo) {
        EXPECT_EQ(logo.imgLogo->picture().size(), QSize(800, 500)) << "the window opens on the stored logo";
        logo.btnSfoglia->click();
        // The unreadable choice falls back to imgTemp's default picture.
        EXPECT_EQ(logo.imgLogo->picture(), logo.imgTemp->picture());
        logo.btnAnnulla->click();
    });
    // Annulla left Logo.bmp exactly as the first opening's Applica wrote it.
    EXPECT_EQ(logoFile(folder).size(), QSize(800, 500));
}

TEST(Logo, AFailedWriteClosesQuietlyAndKeepsNoHalfFile) {
    TempProgramFolder folder;
    UiFakes ui;
    // A directory named Logo.bmp makes writing the file fail.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Logo.bmp")));
    openLogo(ui, [](TfrmLogo& logo) {
        logo.btnApplica->click();
        // The window closes even though the write failed.
        EXPECT_FALSE(logo.isVisible());
    });
    // The directory is still in place, and no partial file has replaced it.
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("Logo.bmp"))).isDir());
    EXPECT_TRUE(ui.messages.empty());
}

TEST(Logo, TheFrameAndItsCommandsAreLaidOutWholeWithoutOverlapping) {
    TempProgramFolder folder;
    UiFakes ui;
    QImage big(900, 700, QImage::Format_RGB32);
    big.fill(Qt::darkBlue);
    // A 900x700 logo, larger than the frame, checks that the picture cannot stretch the frame.
    ASSERT_TRUE(big.save(folder.file(QStringLiteral("Logo.bmp"))));
    openLogo(ui, [](TfrmLogo& logo) {
        // processEvents lets the pending layout settle before any size is measured.
        QCoreApplication::processEvents();
        // 299x186 is two more than the placeholder's 297x184 in each direction, and the frame
        // keeps this size even for the 900x700 picture.
        EXPECT_EQ(logo.imgLogo->size(), QSize(299, 186));
        expectWholeAndApart(logo, {logo.imgTitolo, logo.imgLogo, logo.imgEuro, logo.btnCancLogo,
                                   logo.btnAnnulla, logo.btnSfoglia, logo.btnApplica});
        for (const QWidget* command : {logo.btnAnnulla, logo.btnSfoglia, logo.btnApplica})
            EXPECT_GT(command->y(), logo.imgLogo->geometry().bottom()) << command->objectName().toStdString();
        logo.btnAnnulla->click();
    });
}
