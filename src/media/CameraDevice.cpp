/*
 * Builds camera devices from a factory kept in a function-local static, falling back to the
 * Qt-based device when no factory is set.
 */
#include "media/CameraDevice.h"

#include "media/QtCameraDevice.h"

namespace {
CameraDevice::Factory& factory() {
    static CameraDevice::Factory value;
    return value;
}
} // namespace

std::unique_ptr<CameraDevice> CameraDevice::create() {
    if (factory())
        return factory()();
    return std::make_unique<QtCameraDevice>();
}

void CameraDevice::setFactory(Factory f) {
    factory() = std::move(f);
}
