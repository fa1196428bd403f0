#pragma once

#include <QDialog>

class PictureFrame;

// A window that fills the screen over a steel-blue to white gradient and shows one picture on a
// centred panel, the screen less a margin, drawn scaled to fit with its proportions kept. A click on
// the picture or anywhere around it closes the window. The zoom and the fleet's slide show are such
// windows.
class PictureScreen : public QDialog {
    Q_OBJECT

public:
    QWidget* panFoto;
    PictureFrame* imgFoto;

protected:
    PictureScreen(QWidget* parent, const QString& objectName, const QString& title);

    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placePanel();
};
