/*
 * Full-screen photo window built on PictureScreen with this window's name and title; setPicture
 * only hands the image to the inherited imgFoto frame.
 */
#include "media/TfrmZoom.h"

#include "ui/PictureFrame.h"

TfrmZoom::TfrmZoom(QWidget* parent)
    : PictureScreen(parent, QStringLiteral("frmZoom"),
                    QStringLiteral(" Fai clic sulla foto per chiudere questa finestra")) {}

void TfrmZoom::setPicture(const QImage& picture) {
    imgFoto->setPicture(picture);
}
