/*
 * Draws the placeholder pictures into QImages with QPainter. Each car picture goes through
 * drawnCar, which makes a white canvas, scales the painter from the 370×260 design canvas to the
 * size asked for, then draws the side or front view, with or without red damage marks from
 * drawDamage. The slide-show start picture reuses the side drawing in its upper part under a saved
 * painter state, so the text after it is drawn unscaled. The logo, camera and webcam pictures take
 * their geometry from the size directly, and the last two lie on a soft gradient instead of white.
 */
#include "media/Placeholders.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

const QColor outline(0x34, 0x49, 0x5E);
const QColor bodyFill(0xDC, 0xE3, 0xEA);
const QColor glassFill(0xBF, 0xD9, 0xEE);
const QColor damageRed(0xD3, 0x2F, 0x2F);

// Every drawing is made on a fixed design canvas and scaled to the size asked for.
constexpr qreal designWidth = 370;
// All coordinates in drawCarSide and drawCarFront are points on this canvas, and scaleToDesign
// maps it to the target.
constexpr qreal designHeight = 260;

// RGB32 has no alpha, so the fill makes every pixel opaque white before anything is drawn.
QImage whiteCanvas(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The smaller of the two ratios keeps the proportions, and the leftover space is split evenly. For
// 308×173 the ratios are 0.832 and 0.665, so the scale is 0.665, the drawing is 246×173 and it is
// shifted 31 pixels right.
void scaleToDesign(QPainter& p, QSize size) {
    const qreal scale = qMin(size.width() / designWidth, size.height() / designHeight);
    p.translate((size.width() - designWidth * scale) / 2, (size.height() - designHeight * scale) / 2);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
}

// Three concentric discs: a dark tyre, a grey rim at 0.55 of the radius and an outline-coloured
// hub at 0.12.
void drawWheel(QPainter& p, QPointF centre, qreal radius) {
    p.setPen(QPen(outline, 2));
    p.setBrush(QColor(0x3A, 0x3F, 0x44));
    p.drawEllipse(centre, radius, radius);
    p.setBrush(QColor(0xC8, 0xCE, 0xD4));
    p.drawEllipse(centre, radius * 0.55, radius * 0.55);
    p.setBrush(outline);
    p.drawEllipse(centre, radius * 0.12, radius * 0.12);
}

// A dent: a jagged star outlined in red with cracks running out of it.
void drawDamage(QPainter& p, QPointF centre, qreal radius) {
    QPainterPath star;
    constexpr int points = 9;
    // Eighteen vertices alternate between the full radius and 0.45 of it, one every π/9, so the
    // star has nine outer points starting on the positive x axis.
    for (int i = 0; i < points * 2; ++i) {
        const qreal angle = i * 3.14159265 / points;
        const qreal r = (i % 2 == 0) ? radius : radius * 0.45;
        const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    p.setPen(QPen(damageRed, 2));
    p.setBrush(QColor(0xD3, 0x2F, 0x2F, 0x40));
    p.drawPath(star);
    p.setPen(QPen(damageRed, 1.5));
    // Three cracks run outwards from near the star's edge, each ending about 1.6 to 1.75 radii
    // from the centre.
    p.drawLine(centre + QPointF(radius * 0.9, -radius * 0.2), centre + QPointF(radius * 1.6, -radius * 0.6));
    p.drawLine(centre + QPointF(-radius * 0.8, radius * 0.5), centre + QPointF(-radius * 1.5, radius * 0.9));
    p.drawLine(centre + QPointF(-radius * 0.3, -radius), centre + QPointF(-radius * 0.2, -radius * 1.6));
}

// The car faces right: the headlight sits near x 330 and the red tail light at the left end.
void drawCarSide(QPainter& p, bool damaged) {
    p.setPen(QPen(QColor(0xB0, 0xB8, 0xC0), 2));
    // A grey ground line under the wheels, drawn first so that the wheels drawn later cover it.
    p.drawLine(QPointF(20, 226), QPointF(350, 226));

    QPainterPath body;
    body.moveTo(30, 196);
    body.lineTo(28, 160);
    body.quadTo(30, 140, 48, 134);
    body.lineTo(96, 126);
    body.lineTo(128, 84);
    body.quadTo(134, 76, 146, 76);
    body.lineTo(228, 76);
    body.quadTo(240, 76, 248, 84);
    body.lineTo(282, 122);
    body.lineTo(330, 132);
    body.quadTo(346, 136, 348, 152);
    body.lineTo(346, 196);
    body.closeSubpath();
    p.setPen(QPen(outline, 2.5));
    p.setBrush(bodyFill);
    p.drawPath(body);

    // Wheel arches cut out of the body.
    p.setPen(QPen(outline, 2.5));
    p.setBrush(Qt::white);
    // White upper half-discs punch the arches into the body, and their outlines form the arch
    // edges.
    p.drawChord(QRectF(54, 160, 84, 84), 0, 180 * 16);
    p.drawChord(QRectF(240, 160, 84, 84), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    // With no pen, these white rectangles erase the flat lower side of each chord and the body
    // under it, leaving an open arch for the wheel.
    p.drawRect(QRectF(55, 200, 82, 30));
    p.drawRect(QRectF(241, 200, 82, 30));

    p.setPen(QPen(outline, 2));
    p.setBrush(glassFill);
    QPolygonF rearWindow({{104, 124}, {132, 86}, {182, 84}, {182, 124}});
    QPolygonF frontWindow({{190, 124}, {190, 84}, {236, 84}, {272, 122}});
    p.drawPolygon(rearWindow);
    p.drawPolygon(frontWindow);

    p.setPen(QPen(outline, 1.5));
    p.drawLine(QPointF(186, 84), QPointF(186, 198));
    p.drawLine(QPointF(276, 124), QPointF(280, 196));
    p.drawLine(QPointF(100, 128), QPointF(100, 196));
    p.setBrush(outline);
    p.drawRoundedRect(QRectF(160, 134, 16, 4), 2, 2);
    p.drawRoundedRect(QRectF(250, 134, 16, 4), 2, 2);
    p.setPen(QPen(outline, 1));
    p.drawLine(QPointF(36, 168), QPointF(342, 168));

    p.setBrush(QColor(0xFF, 0xF3, 0xC4));
    p.drawEllipse(QRectF(330, 140, 14, 10));
    p.setBrush(QColor(0xE5, 0x73, 0x73));
    p.drawRect(QRectF(29, 144, 8, 14));

    drawWheel(p, {96, 202}, 30);
    drawWheel(p, {282, 202}, 30);

    if (damaged) {
        drawDamage(p, {226, 160}, 17);
        p.setPen(QPen(damageRed, 1.2));
        // Four scratch strokes step down and to the right above the front wheel, behind the dent.
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(292 + i * 6, 150 + i * 2), QPointF(322 + i * 5, 142 + i * 3));
    }
}

// Seen head on, the drawing is symmetric about x 185 on the design canvas.
void drawCarFront(QPainter& p, bool damaged) {
    p.setPen(QPen(QColor(0xB0, 0xB8, 0xC0), 2));
    p.drawLine(QPointF(40, 234), QPointF(330, 234));

    p.setPen(QPen(outline, 2.5));
    p.setBrush(QColor(0x3A, 0x3F, 0x44));
    // The tyres are drawn before the body, whose lower edge at y 214 hides their upper part.
    p.drawRoundedRect(QRectF(74, 196, 40, 38), 6, 6);
    p.drawRoundedRect(QRectF(256, 196, 40, 38), 6, 6);

    QPainterPath body;
    body.moveTo(110, 112);
    body.lineTo(128, 54);
    body.quadTo(132, 44, 144, 44);
    body.lineTo(226, 44);
    body.quadTo(238, 44, 242, 54);
    body.lineTo(260, 112);
    body.quadTo(300, 116, 306, 136);
    body.lineTo(308, 206);
    body.quadTo(308, 214, 298, 214);
    body.lineTo(72, 214);
    body.quadTo(62, 214, 62, 206);
    body.lineTo(64, 136);
    body.quadTo(70, 116, 110, 112);
    body.closeSubpath();
    p.setBrush(bodyFill);
    p.drawPath(body);

    p.setPen(QPen(outline, 2));
    p.setBrush(glassFill);
    p.drawPolygon(QPolygonF({{136, 56}, {234, 56}, {250, 108}, {120, 108}}));
    // Mirrors.
    p.setBrush(bodyFill);
    p.drawRoundedRect(QRectF(88, 96, 24, 14), 4, 4);
    p.drawRoundedRect(QRectF(258, 96, 24, 14), 4, 4);

    p.setBrush(QColor(0xFF, 0xF3, 0xC4));
    p.drawEllipse(QRectF(80, 134, 50, 26));
    p.drawEllipse(QRectF(240, 134, 50, 26));

    p.setBrush(QColor(0x55, 0x5D, 0x66));
    // The grille is a dark rounded box with slats at y 143, 149, 155 and 161.
    p.drawRoundedRect(QRectF(146, 136, 78, 30), 6, 6);
    p.setPen(QPen(QColor(0x8A, 0x93, 0x9C), 1.5));
    for (int y = 143; y < 166; y += 6)
        p.drawLine(QPointF(150, y), QPointF(220, y));

    p.setPen(QPen(outline, 2));
    p.setBrush(QColor(0xC8, 0xCE, 0xD4));
    // The bumper runs across the front and carries a white plate with a narrow blue strip on its
    // left.
    p.drawRoundedRect(QRectF(66, 176, 238, 26), 8, 8);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(158, 181, 54, 16));
    p.setBrush(QColor(0x1E, 0x4F, 0xA8));
    p.drawRect(QRectF(158, 181, 7, 16));

    if (damaged) {
        // A cracked right headlight and a dent on the bumper.
        p.setPen(QPen(damageRed, 1.5));
        p.drawLine(QPointF(250, 138), QPointF(266, 150));
        p.drawLine(QPointF(266, 150), QPointF(260, 158));
        p.drawLine(QPointF(266, 150), QPointF(286, 144));
        p.drawLine(QPointF(266, 150), QPointF(280, 158));
        drawDamage(p, {268, 189}, 13);
    }
}

QImage drawnCar(QSize size, bool front, bool damaged) {
    QImage image = whiteCanvas(size);
    QPainter p(&image);
    scaleToDesign(p, size);
    if (front)
        drawCarFront(p, damaged);
    else
        drawCarSide(p, damaged);
    return image;
}

// A vertical gradient from near-white at the top to a pale grey-blue at the bottom, covering the
// whole image.
void drawSoftBackground(QPainter& p, QSize size) {
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, QColor(0xF4, 0xF7, 0xFA));
    fill.setColorAt(1, QColor(0xDD, 0xE5, 0xEE));
    p.fillRect(QRect(QPoint(0, 0), size), fill);
}

} // namespace

namespace Placeholders {

QImage damagedCarSide(QSize size) {
    return drawnCar(size, false, true);
}

QImage damagedCarFront(QSize size) {
    return drawnCar(size, true, true);
}

QImage carSide(QSize size) {
    return drawnCar(size, false, false);
}

// For the default 685×427, the car fills 685×284, the bold line is 35 pixels high in a 71-pixel
// band below the car, and the second line, 23 pixels high, starts at y 355.
QImage slideShowStart(QSize size) {
    QImage image = whiteCanvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The car in the upper two thirds, the two lines of text below it.
    const QSize carArea(size.width(), size.height() * 2 / 3);
    // save and restore confine the design-canvas scaling to the car, so the text below uses pixel
    // coordinates.
    p.save();
    scaleToDesign(p, carArea);
    drawCarSide(p, false);
    p.restore();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // qMax keeps both lines at least 8 pixels tall on small images.
    font.setPixelSize(qMax(8, size.height() / 12));
    p.setFont(font);
    p.setPen(outline);
    const int lineHeight = size.height() / 6;
    p.drawText(QRect(0, carArea.height(), size.width(), lineHeight), Qt::AlignCenter,
               QStringLiteral("Avvio Slide Show"));
    font.setBold(false);
    font.setPixelSize(qMax(8, size.height() / 18));
    p.setFont(font);
    p.drawText(
        QRect(0, carArea.height() + lineHeight, size.width(), size.height() - carArea.height() - lineHeight),
        Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Attendere..."));
    return image;
}

// For the default 297×184, the centred disc is 165.6 pixels across and the sign's font is 109
// pixels.
QImage euroLogo(QSize size) {
    QImage image = whiteCanvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal side = qMin(size.width(), size.height()) * 0.9;
    const QRectF disc(QPointF((size.width() - side) / 2, (size.height() - side) / 2), QSizeF(side, side));
    // The gradient's centre sits up and to the left of the disc's centre, so the light part of the
    // disc is in that corner.
    QRadialGradient fill(disc.center() - QPointF(side * 0.2, side * 0.2), side * 0.7);
    fill.setColorAt(0, QColor(0x4A, 0x8B, 0xE0));
    fill.setColorAt(1, QColor(0x0D, 0x3F, 0x8F));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(disc);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(qRound(side * 0.66));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(disc, Qt::AlignCenter, QStringLiteral(u"\u20AC"));
    return image;
}

// The body is 0.56 of the width and its height is 0.62 of that, so for 366×274 it is about
// 205×127, set 8% of its height below centre. There is no white fill, because drawSoftBackground
// paints every pixel.
QImage photoCamera(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    drawSoftBackground(p, size);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width() * 0.56;
    const qreal h = w * 0.62;
    const QRectF bodyRect((size.width() - w) / 2, (size.height() - h) / 2 + h * 0.08, w, h);
    p.setPen(QPen(QColor(0x22, 0x26, 0x2B), 3));
    p.setBrush(QColor(0x44, 0x4B, 0x53));
    // The top hump is drawn before the body, which then covers its lower part.
    p.drawRoundedRect(QRectF(bodyRect.left() + w * 0.3, bodyRect.top() - h * 0.16, w * 0.4, h * 0.22), 6, 6);
    p.drawRoundedRect(bodyRect, 12, 12);
    p.setBrush(QColor(0x9A, 0xA3, 0xAD));
    p.drawRoundedRect(QRectF(bodyRect.left(), bodyRect.top() + h * 0.18, w, h * 0.12), 2, 2);
    const QPointF centre = bodyRect.center() + QPointF(0, h * 0.06);
    const qreal r = h * 0.36;
    QRadialGradient lens(centre - QPointF(r * 0.3, r * 0.3), r);
    lens.setColorAt(0, QColor(0x6F, 0x9F, 0xD8));
    lens.setColorAt(1, QColor(0x10, 0x1A, 0x2A));
    p.setBrush(QColor(0x2A, 0x2F, 0x35));
    p.drawEllipse(centre, r * 1.15, r * 1.15);
    p.setBrush(lens);
    p.drawEllipse(centre, r, r);
    p.setBrush(QColor(0xFF, 0xF8, 0xD0));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(bodyRect.right() - w * 0.2, bodyRect.top() + h * 0.05, w * 0.12, h * 0.09), 3,
                      3);
    return image;
}

// The device icon is read from the application's resources; if it cannot be read, the picture is
// only the gradient.
QImage webcam(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    drawSoftBackground(p, size);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage device(QStringLiteral(":/media/icons/camera-web.png"));
    if (!device.isNull()) {
        const QSize target = device.size().scaled(size * 0.8, Qt::KeepAspectRatio);
        p.drawImage(
            QRectF(QPointF((size.width() - target.width()) / 2.0, (size.height() - target.height()) / 2.0),
                   QSizeF(target)),
            device);
    }
    return image;
}

} // namespace Placeholders
