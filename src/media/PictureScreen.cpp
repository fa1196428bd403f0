/*
 * Lays out a maximised dialog that holds one panel with a picture frame, and re-centres that panel
 * each time the window is shown or resized. A left click on the frame or on the window accepts the
 * dialog.
 */
#include "media/PictureScreen.h"

#include "ui/HouseStyle.h"
#include "ui/PictureFrame.h"

#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

PictureScreen::PictureScreen(QWidget* parent, const QString& objectName, const QString& title)
    : QDialog(parent) {
    setObjectName(objectName);
    setWindowTitle(title);
    setWindowState(Qt::WindowMaximized);

    panFoto = new QWidget(this);
    panFoto->setObjectName(QStringLiteral("panFoto"));
    imgFoto = new PictureFrame(panFoto);
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    imgFoto->setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(panFoto);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(imgFoto);
    connect(imgFoto, &PictureFrame::clicked, this, &QDialog::accept);
}

void PictureScreen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    placePanel();
}

void PictureScreen::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placePanel();
}

// The panel takes the screen less a margin, centred in the window, whatever size the window got.
void PictureScreen::placePanel() {
    const QScreen* display = screen();
    // With no screen yet, a 1024×768 size is used.
    const QSize screenSize = display ? display->size() : QSize(1024, 768);
    // The panel is the screen less 60 by 90, and at least 1×1: on a 1920×1080 screen it is
    // 1860×990.
    const QSize panel(qMax(1, screenSize.width() - 60), qMax(1, screenSize.height() - 90));
    panFoto->resize(panel);
    // A window smaller than the panel gives negative offsets, so the panel overhangs equally on
    // both sides.
    panFoto->move((width() - panel.width()) / 2, (height() - panel.height()) / 2);
}

void PictureScreen::paintEvent(QPaintEvent*) {
    HouseStyle::paintGradientToWhite(this, HouseStyle::steelBlue);
}

void PictureScreen::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        accept();
    else
        QDialog::mouseReleaseEvent(event);
}
