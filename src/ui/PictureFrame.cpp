/*
 * Keeps an image at full size and paints it scaled into the contents rectangle with its
 * proportions kept and centred; a left-button release inside the frame emits clicked.
 */
#include "ui/PictureFrame.h"

#include <QMouseEvent>
#include <QPainter>

PictureFrame::PictureFrame(QWidget* parent)
    : QFrame(parent) {
    // With Ignored the layout sizes the frame freely and does not follow sizeHint, until
    // setFrameSize fixes it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void PictureFrame::setPicture(const QImage& picture) {
    m_picture = picture;
    update();
}

void PictureFrame::setFrameSize(QSize size) {
    setFixedSize(size);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize PictureFrame::sizeHint() const {
    // With no picture the hint falls back to 100 by 100.
    return m_picture.isNull() ? QSize(100, 100) : m_picture.size();
}

void PictureFrame::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (m_picture.isNull())
        return;
    const QRect area = contentsRect();
    // A 400×200 picture in a 100×100 area scales to 100×50; centring it leaves 25 pixels above and
    // below.
    const QSize size = m_picture.size().scaled(area.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(area.center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_picture);
}

void PictureFrame::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the frame, after dragging away, emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QFrame::mouseReleaseEvent(event);
}
