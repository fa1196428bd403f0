#include "media/QtCameraDevice.h"

#include <QCamera>
#include <QMediaDevices>
#include <QVideoFrame>

QtCameraDevice::QtCameraDevice(QObject* parent)
    : CameraDevice(parent) {
    m_session.setVideoSink(&m_sink);
    // The sink may announce frames on a thread of the multimedia backend: convert there, hand over.
    connect(
        &m_sink, &QVideoSink::videoFrameChanged, this,
        [this](const QVideoFrame& frame) {
            const QImage image = frame.toImage();
            if (!image.isNull())
                emit frameReady(image);
        },
        Qt::DirectConnection);
}

QtCameraDevice::~QtCameraDevice() {
    stop();
    m_session.setCamera(nullptr);
}

bool QtCameraDevice::isAvailable() const {
    return !QMediaDevices::videoInputs().isEmpty();
}

void QtCameraDevice::start() {
    // With no device, starting would return quietly and show nothing: check first.
    if (!isAvailable())
        return;
    if (!m_camera) {
        m_camera = std::make_unique<QCamera>(QMediaDevices::defaultVideoInput());
        m_session.setCamera(m_camera.get());
    }
    m_camera->start();
}

void QtCameraDevice::stop() {
    if (m_camera)
        m_camera->stop();
}

bool QtCameraDevice::isActive() const {
    return m_camera && m_camera->isActive();
}
