#pragma once

#include <QDialog>

class PictureFrame;

// A photo enlarged to the whole screen; a click anywhere on it closes the window.
class TfrmZoom : public QDialog {
    Q_OBJECT

public:
    explicit TfrmZoom(QWidget* parent = nullptr);

    QWidget* panFoto;
    PictureFrame* imgFoto;

    void setPicture(const QImage& picture);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placePanel();
};
