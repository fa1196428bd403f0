// Shows one secondary window on the screen as the work-order window opens it, for looking at it and
// taking its picture under a virtual display:
//   torvale-showwindow webcam|logo|numerazione
// The webcam window gets a camera that delivers one still frame, and is shown with that frame
// captured, since this machine has no camera.
#include "media/CameraDevice.h"
#include "media/Placeholders.h"
#include "media/TfrmLogo.h"
#include "media/TfrmWebCam.h"
#include "workorders/TfrmNumerazione.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

// A workshop scene: sky, floor and the damaged car drawn in the middle.
QImage stillFrame() {
    QImage frame(640, 480, QImage::Format_RGB32);
    QPainter p(&frame);
    QLinearGradient sky(0, 0, 0, 480);
    sky.setColorAt(0, QColor(0x9C, 0xB8, 0xD0));
    sky.setColorAt(0.62, QColor(0xE8, 0xEE, 0xF2));
    sky.setColorAt(0.63, QColor(0x7A, 0x7A, 0x78));
    sky.setColorAt(1, QColor(0x55, 0x55, 0x52));
    p.fillRect(frame.rect(), sky);
    p.drawImage(60, 60, Placeholders::damagedCarSide(QSize(520, 366)));
    return frame;
}

// Delivers the still frame each time it is started, as a device delivers its first frame.
class StillCamera : public CameraDevice {
public:
    bool isAvailable() const override { return true; }
    bool isActive() const override { return m_active; }
    void start() override {
        m_active = true;
        emit frameReady(stillFrame());
    }
    void stop() override { m_active = false; }

private:
    bool m_active = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    std::unique_ptr<QDialog> dialog;
    if (which == QLatin1StringView("webcam")) {
        CameraDevice::setFactory([] { return std::make_unique<StillCamera>(); });
        auto* webcam = new TfrmWebCam;
        webcam->lblMemory->setText(QStringLiteral("foto01"));
        dialog.reset(webcam);
        // The frame reaches the window through its mailbox: capture once it is there.
        QTimer::singleShot(0, webcam, [webcam] { webcam->btnAccendi->click(); });
        QTimer::singleShot(200, webcam, [webcam] { webcam->btnCattura->click(); });
    } else if (which == QLatin1StringView("logo")) {
        dialog = std::make_unique<TfrmLogo>();
    } else if (which == QLatin1StringView("numerazione")) {
        auto* numbering = new TfrmNumerazione;
        numbering->lblMemory->setText(QStringLiteral("contratti"));
        dialog.reset(numbering);
    } else {
        std::fprintf(stderr, "Uso: torvale-showwindow webcam|logo|numerazione\n");
        return 2;
    }
    return dialog->exec();
}
