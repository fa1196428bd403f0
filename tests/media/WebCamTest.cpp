/*
 * Tests of the webcam window. CameraDevice's factory is replaced by FakeCamera, whose frames
 * arrive on a thread of their own, and FrameMailbox carries those frames to the window thread.
 * Each test opens TfrmWebCam through ModalRunner inside an owner that holds imgFoto and imgFoto02.
 * lblMemory names which of the two frames Importa fills, and the commands are driven from the
 * UiFakes dialog hook. The camera must be off after every opening, and TearDown clears the factory
 * so later tests get the default device.
 */
#include "media/CameraDevice.h"
#include "media/FrameMailbox.h"
#include "media/TfrmWebCam.h"
#include "platform/ModalRunner.h"
#include "support/LayoutChecks.h"
#include "support/TempProgramFolder.h"
#include "support/UiFakes.h"
#include "ui/PictureFrame.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

namespace {

// Two frames from this helper compare equal only when their colour is the same, since the size is
// always 64x48.
QImage solid(QColor colour) {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A camera that delivers frames from a thread of its own, as a capture device does.
class FakeCamera : public CameraDevice {
public:
    explicit FakeCamera(bool available)
        : m_available(available) {}
    // Stopping in the destructor means no device is left marked active after it is dropped.
    ~FakeCamera() override { stop(); }

    bool isAvailable() const override { return m_available; }
    bool isActive() const override { return m_active; }
    // An unavailable camera ignores start, so isActive stays false.
    void start() override {
        if (m_available)
            m_active = true;
    }
    void stop() override { m_active = false; }

    // Sends `frames` frames from a new thread and waits until all of them were emitted there.
    void deliver(const QList<QImage>& frames) {
        // The lambda captures `frames` by value, so the list lives as long as the thread.
        std::unique_ptr<QThread> thread(QThread::create([this, frames] {
            for (const QImage& frame : frames) {
                // The emitting thread is recorded so the test can compare it with its own.
                emittingThread = QThread::currentThread();
                emit frameReady(frame);
            }
        }));
        thread->start();
        // Waiting on the thread means every emit has run before deliver returns. The slots on the
        // window thread may still be pending.
        thread->wait();
    }

    // Atomic because it is written on the camera thread and read on the test thread.
    std::atomic<QThread*> emittingThread = nullptr;

private:
    bool m_available;
    bool m_active = false;
};

// The webcam window as photo A or B of a work-order sheet opens it: its owner has both frames.
class WebCamTest : public ::testing::Test {
protected:
    void SetUp() override {
        imgFoto = new PictureFrame(&owner);
        imgFoto->setObjectName(QStringLiteral("imgFoto"));
        imgFoto02 = new PictureFrame(&owner);
        imgFoto02->setObjectName(QStringLiteral("imgFoto02"));
        // The gray pictures mark the frames that Importa must, or must not, replace.
        imgFoto->setPicture(solid(Qt::gray));
        imgFoto02->setPicture(solid(Qt::gray));
    }

    void TearDown() override { CameraDevice::setFactory({}); }

    void useCamera(bool available) {
        // Each time the factory makes a device it records a raw pointer to it, so tests can reach
        // the camera the window is using.
        CameraDevice::setFactory([this, available] {
            auto device = std::make_unique<FakeCamera>(available);
            camera = device.get();
            return device;
        });
    }

    void open(const QString& tag, const std::function<void(TfrmWebCam&)>& drive) {
        int shown = 0;
        ui.onDialog = [&](QDialog& dialog) {
            // The dynamic_cast to a reference throws if the dialog has another type, which fails
            // the test.
            auto& webcam = dynamic_cast<TfrmWebCam&>(dialog);
            ++shown;
            drive(webcam);
            return webcam.result();
        };
        TfrmWebCam webcam(&owner);
        // Per the tests below, "foto02" makes Importa fill imgFoto02 and "foto01" makes it fill
        // imgFoto.
        webcam.lblMemory->setText(tag);
        ModalRunner::exec(webcam);
        EXPECT_EQ(shown, 1);
        // This is checked after exec returns but while the window object still exists.
        EXPECT_FALSE(camera->isActive()) << "the camera is off once the window has closed";
    }

    UiFakes ui;
    QWidget owner;
    PictureFrame* imgFoto = nullptr;
    PictureFrame* imgFoto02 = nullptr;
    FakeCamera* camera = nullptr;
};

} // namespace

TEST_F(WebCamTest, FramesFromTheCameraThreadReachThePreviewOnTheWindowThread) {
    useCamera(true);
    open(QStringLiteral("foto02"), [&](TfrmWebCam& webcam) {
        webcam.btnAccendi->click();
        EXPECT_TRUE(camera->isActive());
        camera->deliver({solid(Qt::red), solid(Qt::green), solid(Qt::blue)});
        // The frames were emitted on the fake's own thread, not on this one.
        EXPECT_NE(camera->emittingThread.load(), QThread::currentThread());
        // Nothing is touched on the camera thread: the preview changes once this thread runs.
        EXPECT_NE(webcam.imgCamera->picture(), solid(Qt::blue));
        // Running the event loop here lets the queued deliveries reach the preview.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        // Three frames were queued, and only the last one, blue, stays in the preview.
        EXPECT_EQ(webcam.imgCamera->picture(), solid(Qt::blue)) << "the newest frame wins";

        webcam.btnCattura->click();
        // Cattura copies the current preview into imgTarget.
        EXPECT_EQ(webcam.imgTarget->picture(), solid(Qt::blue));
        webcam.btnSpegni->click();
        EXPECT_FALSE(camera->isActive());
        webcam.btnImportaFoto->click();
    });
    EXPECT_EQ(imgFoto02->picture(), solid(Qt::blue));
    // The foto02 tag left imgFoto untouched.
    EXPECT_EQ(imgFoto->picture(), solid(Qt::gray));
}

TEST_F(WebCamTest, WithoutACameraTheWindowStaysUsableAndSaysNothing) {
    useCamera(false);
    QImage startPicture;
    open(QStringLiteral("foto01"), [&](TfrmWebCam& webcam) {
        startPicture = webcam.imgTarget->picture();
        webcam.btnAccendi->click();
        // The unavailable camera stays off when Accendi is clicked.
        EXPECT_FALSE(camera->isActive());
        // Capturing before any frame copies the webcam picture of the preview.
        const QImage preview = webcam.imgCamera->picture();
        webcam.btnCattura->click();
        EXPECT_EQ(webcam.imgTarget->picture(), preview);
        webcam.btnSpegni->click();
        // btnClose closes without importing anything into the sheet.
        webcam.btnClose->click();
    });
    EXPECT_EQ(imgFoto->picture(), solid(Qt::gray)) << "Annulla leaves the sheet alone";
    EXPECT_TRUE(ui.messages.empty());

    // Importing without a capture puts the photo-camera picture the window starts with.
    open(QStringLiteral("foto01"), [&](TfrmWebCam& webcam) {
        // The fake is unavailable, so this start changes nothing and the camera remains off when
        // the window closes.
        camera->start();
        webcam.btnImportaFoto->click();
    });
    // Importa without a capture puts the picture imgTarget showed when the window opened.
    EXPECT_EQ(imgFoto->picture(), startPicture);
}

TEST_F(WebCamTest, AFrameThatCannotBeSavedIsDropped) {
    TempProgramFolder folder;
    useCamera(true);
    // A directory named Foto.jpg makes saving to that name fail.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Foto.jpg")));
    open(QStringLiteral("foto01"), [&](TfrmWebCam& webcam) {
        webcam.btnAccendi->click();
        camera->deliver({solid(Qt::red)});
        QCoreApplication::processEvents();
        webcam.btnCattura->click();

        ui.fileAnswers = {folder.file(QStringLiteral("scatto.jpg"))};
        webcam.btnSalvaFotogramma->click();
        // The good save wrote the full 64x48 frame and kept the capture in imgTarget.
        EXPECT_EQ(QImage(folder.file(QStringLiteral("scatto.jpg"))).size(), QSize(64, 48));
        EXPECT_EQ(webcam.imgTarget->picture(), solid(Qt::red));

        ui.fileAnswers = {folder.file(QStringLiteral("Foto.jpg"))};
        webcam.btnSalvaFotogramma->click();
        // The failed save drops the frame, and imgTarget goes blank.
        EXPECT_EQ(webcam.imgTarget->picture(), webcam.imgBianco->picture());
        webcam.btnClose->click();
    });
    // Neither the successful nor the failed save showed a message.
    EXPECT_TRUE(ui.messages.empty());
}

TEST(FrameMailbox, AClosedMailboxDeliversNothing) {
    QObject receiver;
    int delivered = 0;
    // The mailbox calls the callback for frames posted to it, on the event loop that processEvents
    // runs below.
    auto mailbox = FrameMailbox::create(&receiver, [&](const QImage&) { ++delivered; });
    mailbox->post(solid(Qt::red));
    // Closing before the loop runs drops the red frame that was already posted, not only the blue
    // one posted later.
    mailbox->close();
    mailbox->post(solid(Qt::blue));
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, 0);
}

// The two pictures sit whole above the commands, with the frame the camera delivers as with the
// pictures the window starts with.
TEST_F(WebCamTest, PicturesAndCommandsAreLaidOutWholeWithoutOverlapping) {
    useCamera(true);
    open(QStringLiteral("foto01"), [&](TfrmWebCam& webcam) {
        // The first round checks the starting pictures. The second checks again after a 1280x960
        // frame has been shown and captured.
        for (int round = 0; round < 2; ++round) {
            QCoreApplication::processEvents();
            expectWholeAndApart(webcam, {webcam.imgCamera, webcam.imgTarget, webcam.btnAccendi,
                                         webcam.btnSpegni, webcam.btnCattura, webcam.btnSalvaFotogramma,
                                         webcam.btnImportaFoto, webcam.btnClose});
            for (const PictureFrame* picture : {webcam.imgCamera, webcam.imgTarget}) {
                // Both pictures keep 368x276, whatever the size of the frame they show.
                EXPECT_EQ(picture->size(), QSize(368, 276));
                EXPECT_LT(picture->geometry().bottom(), webcam.btnAccendi->y());
                // Only the captions fit above the pictures, within the first 60 pixels.
                EXPECT_LT(picture->y(), 60) << "no band above the pictures but their captions";
            }
            // A large frame from the camera changes nothing of the layout.
            webcam.btnAccendi->click();
            camera->deliver({QImage(1280, 960, QImage::Format_RGB32)});
            webcam.btnCattura->click();
        }
        webcam.btnClose->click();
    });
}
