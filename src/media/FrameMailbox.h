#pragma once

#include <QImage>
#include <QMutex>
#include <QPointer>
#include <functional>
#include <memory>

// Carries camera frames from the device's thread to a receiver's thread. Only the newest frame is
// kept: a slow user-interface thread skips frames instead of queueing them, and the device thread
// never waits for it, so turning the camera off can never deadlock against a frame in flight.
class FrameMailbox : public std::enable_shared_from_this<FrameMailbox> {
public:
    // `deliver` runs on `receiver`'s thread with the newest frame.
    static std::shared_ptr<FrameMailbox> create(QObject* receiver,
                                                std::function<void(const QImage&)> deliver);

    // Any thread.
    void post(const QImage& frame);

    // After close() no frame is delivered any more; call it before the receiver goes away.
    void close();

private:
    FrameMailbox(QObject* receiver, std::function<void(const QImage&)> deliver);
    void deliverLatest();

    QMutex m_mutex;
    QObject* m_receiver;
    std::function<void(const QImage&)> m_deliver;
    QImage m_latest;
    bool m_pending = false;
    bool m_closed = false;
};
