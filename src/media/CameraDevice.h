#pragma once

#include <QImage>
#include <QObject>
#include <functional>
#include <memory>

// The capture device behind the webcam window. Frames are announced on the device's own thread;
// the window takes them over to its own thread (FrameMailbox). Tests install a factory that builds
// a fake device.
class CameraDevice : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether a device is there to be started. With none, start() does nothing.
    virtual bool isAvailable() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    // The system's default capture device (or what a test installed).
    static std::unique_ptr<CameraDevice> create();

    using Factory = std::function<std::unique_ptr<CameraDevice>()>;
    // An empty factory restores the system's device.
    static void setFactory(Factory factory);

signals:
    // Emitted on the thread that delivers the frame, which need not be the window's.
    void frameReady(const QImage& frame);
};
