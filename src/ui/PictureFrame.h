#pragma once

#include <QFrame>
#include <QImage>

// A picture shown scaled to fit the frame with its proportions kept, centred. The frame holds the
// picture at its full size: what it hands back is the original, never the scaled copy.
class PictureFrame : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QImage picture READ picture WRITE setPicture)

public:
    explicit PictureFrame(QWidget* parent = nullptr);

    QImage picture() const { return m_picture; }
    void setPicture(const QImage& picture);

    // A frame of one fixed size, which its layout gives it whole. Without this a frame takes
    // whatever room its layout has left, and its picture never asks for more.
    void setFrameSize(QSize size);

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
};
