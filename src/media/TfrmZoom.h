#pragma once

#include "media/PictureScreen.h"

// A photo enlarged to the whole screen; a click anywhere on it closes the window.
class TfrmZoom : public PictureScreen {
    Q_OBJECT

public:
    explicit TfrmZoom(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
};
