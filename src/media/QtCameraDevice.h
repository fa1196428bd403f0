/*
 * Declares the default-camera device: the camera, created on the first start that finds a video
 * input, feeds the session whose sink emits each converted frame.
 */
#pragma once

#include "media/CameraDevice.h"

#include <QMediaCaptureSession>
#include <QVideoSink>
#include <memory>

class QCamera;

// The system's default video input through Qt Multimedia.
class QtCameraDevice : public CameraDevice {
    Q_OBJECT

public:
    explicit QtCameraDevice(QObject* parent = nullptr);
    ~QtCameraDevice() override;

    bool isAvailable() const override;
    void start() override;
    void stop() override;
    bool isActive() const override;

private:
    QMediaCaptureSession m_session;
    QVideoSink m_sink;
    std::unique_ptr<QCamera> m_camera;
};
