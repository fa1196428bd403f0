#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QtGlobal>

// Pictures for photo tests: solid colours, told apart after a trip through a lossy JPEG file.

inline QImage solid(QColor colour, QSize size = {120, 80}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// JPEG is lossy: compare a picture with a solid colour by its centre pixel.
inline bool looksLike(const QImage& picture, QColor colour) {
    if (picture.isNull())
        return false;
    const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    return qAbs(centre.red() - colour.red()) < 24 && qAbs(centre.green() - colour.green()) < 24 &&
           qAbs(centre.blue() - colour.blue()) < 24;
}
