/*
 * Hands the newest camera frame from any thread to a receiver. post stores the frame and queues at
 * most one deliverLatest call on the receiver's thread, which takes whatever frame is newest when
 * it runs. The queued lambda holds a shared_ptr, so the mailbox lives until that call has run.
 */
#include "media/FrameMailbox.h"

#include <QMetaObject>
#include <QMutexLocker>

std::shared_ptr<FrameMailbox> FrameMailbox::create(QObject* receiver,
                                                   std::function<void(const QImage&)> deliver) {
    // make_shared cannot reach the private constructor, and shared ownership is needed for
    // shared_from_this in post.
    return std::shared_ptr<FrameMailbox>(new FrameMailbox(receiver, std::move(deliver)));
}

FrameMailbox::FrameMailbox(QObject* receiver, std::function<void(const QImage&)> deliver)
    : m_receiver(receiver)
    , m_deliver(std::move(deliver)) {}

void FrameMailbox::post(const QImage& frame) {
    QMutexLocker lock(&m_mutex);
    if (m_closed)
        return;
    m_latest = frame;
    if (m_pending)
        return;
    m_pending = true;
    // Posted while the lock is held: close() cannot slip in between and let the receiver go.
    QMetaObject::invokeMethod(
        m_receiver, [self = shared_from_this()] { self->deliverLatest(); }, Qt::QueuedConnection);
}

void FrameMailbox::close() {
    QMutexLocker lock(&m_mutex);
    m_closed = true;
    m_latest = QImage();
}

void FrameMailbox::deliverLatest() {
    QImage frame;
    {
        QMutexLocker lock(&m_mutex);
        // Cleared before the closed check, so that a later post can queue a new delivery.
        m_pending = false;
        if (m_closed)
            return;
        frame = m_latest;
    }
    m_deliver(frame);
}
