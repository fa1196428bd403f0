/*
 * Paints the program's artwork in code, with QPainter into pixmaps: the access banner, the
 * launcher title, the three tile pictures, tile buttons, command pictures and the maker card. Each
 * public function makes its own pixmap and painter and returns the pixmap, and no state is kept
 * between calls. The shared helpers draw a side-view car in a unit space scaled to a requested
 * length, clip and frame the tiles, and build the bold or regular sans font. The file-level navy,
 * blue and amber colours recur across every picture. Sizes are fixed where the function fixes
 * them: tiles 298×388, buttons 258×45, command pictures 52 high.
 */
#include "app/AppArt.h"

#include "app/Maker.h"
#include "ui/Icons.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>

namespace {

const QColor navy(0x0B, 0x2E, 0x5C);
const QColor blue(0x1F, 0x5F, 0xA8);
const QColor amber(0xF2, 0x9E, 0x1F);

QFont sansFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A new QPixmap has undefined contents. Filling it with transparency leaves every unpainted pixel
// see-through.
QPixmap blank(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A saloon seen from the side; `ground` is where the wheels touch, `length` its length in pixels.
void drawCar(QPainter& p, QPointF ground, qreal length, const QColor& paint, bool facingLeft = false) {
    // Everything is drawn in car units: x runs from 0 at the tail to 1 at the nose, and y is
    // negative upward from the ground line. restore() at the end hands the painter back unchanged.
    p.save();
    p.translate(ground);
    if (facingLeft) {
        // Mirroring flips around x = length after shifting, so a left-facing car still covers
        // ground.x to ground.x + length.
        p.translate(length, 0);
        p.scale(-1, 1);
    }
    // After this scale, pen widths scale as well. For example, 0.006 on a 118 px car draws an
    // outline of about 0.7 px.
    p.scale(length, length);
    const auto pt = [](qreal x, qreal y) { return QPointF(x, y); };

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    // The shadow is centred on the ground line, half above and half below it.
    p.drawEllipse(QRectF(0.02, -0.03, 0.98, 0.06));

    QPainterPath body;
    body.moveTo(pt(0.0, -0.12));
    body.lineTo(pt(0.0, -0.23));
    body.quadTo(pt(0.01, -0.29), pt(0.06, -0.30));
    body.lineTo(pt(0.23, -0.32));
    body.quadTo(pt(0.30, -0.44), pt(0.38, -0.46));
    body.lineTo(pt(0.60, -0.46));
    body.quadTo(pt(0.66, -0.44), pt(0.75, -0.33));
    body.lineTo(pt(0.94, -0.29));
    body.quadTo(pt(1.0, -0.27), pt(1.0, -0.21));
    body.lineTo(pt(1.0, -0.12));
    body.quadTo(pt(1.0, -0.09), pt(0.96, -0.09));
    body.lineTo(pt(0.04, -0.09));
    body.quadTo(pt(0.0, -0.09), pt(0.0, -0.12));
    // The shade runs from the roof top (-0.46) down to the sill (-0.09): lighter above, darker
    // below.
    QLinearGradient shade(0, -0.46, 0, -0.09);
    shade.setColorAt(0, paint.lighter(150));
    shade.setColorAt(0.45, paint);
    shade.setColorAt(1, paint.darker(160));
    p.setBrush(shade);
    p.setPen(QPen(paint.darker(200), 0.006));
    p.drawPath(body);

    QPainterPath glass;
    glass.moveTo(pt(0.27, -0.32));
    glass.quadTo(pt(0.32, -0.42), pt(0.39, -0.43));
    glass.lineTo(pt(0.48, -0.43));
    glass.lineTo(pt(0.48, -0.32));
    glass.closeSubpath();
    glass.moveTo(pt(0.51, -0.32));
    glass.lineTo(pt(0.51, -0.43));
    glass.lineTo(pt(0.59, -0.43));
    glass.quadTo(pt(0.64, -0.41), pt(0.71, -0.33));
    glass.closeSubpath();
    QLinearGradient sky(0, -0.43, 0, -0.32);
    sky.setColorAt(0, QColor(0xD6, 0xEA, 0xF8));
    sky.setColorAt(1, QColor(0x5A, 0x7D, 0x9A));
    p.setBrush(sky);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 0.006));
    p.drawPath(glass);

    p.setPen(QPen(paint.darker(180), 0.005));
    p.drawLine(pt(0.05, -0.2), pt(0.97, -0.2));
    p.drawLine(pt(0.495, -0.32), pt(0.495, -0.12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xE0, 0x80));
    // The pale lamp sits at the nose end (x near 1) and the red one at the tail (x near 0).
    p.drawRoundedRect(QRectF(0.95, -0.27, 0.045, 0.035), 0.01, 0.01);
    p.setBrush(QColor(0xD0, 0x20, 0x20));
    p.drawRoundedRect(QRectF(0.003, -0.27, 0.03, 0.04), 0.01, 0.01);

    // Each wheel has radius 0.1 and is centred 0.1 above the ground, so its bottom touches y = 0.
    // It is drawn as tyre, rim and hub.
    for (qreal x : {0.2, 0.8}) {
        p.setBrush(QColor(0x1A, 0x1A, 0x1A));
        p.drawEllipse(pt(x, -0.1), 0.1, 0.1);
        QRadialGradient rim(pt(x - 0.02, -0.12), 0.07);
        rim.setColorAt(0, QColor(0xF4, 0xF4, 0xF4));
        rim.setColorAt(1, QColor(0x8A, 0x8A, 0x8A));
        p.setBrush(rim);
        p.drawEllipse(pt(x, -0.1), 0.058, 0.058);
        p.setBrush(QColor(0x50, 0x50, 0x50));
        p.drawEllipse(pt(x, -0.1), 0.015, 0.015);
    }
    p.restore();
}

// Uses the same 10 px corner radius as finishTile's frame, so the painted scene and the frame
// meet.
void roundedClip(QPainter& p, const QRectF& r) {
    QPainterPath clip;
    clip.addRoundedRect(r, 10, 10);
    p.setClipPath(clip);
}

void finishTile(QPainter& p, const QRectF& r) {
    // Clipping is switched off first so the frame's pen is not cut by the rounded clip. The 1 px
    // inset keeps the 2 px pen inside the pixmap.
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 90), 2));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 10, 10);
}

// Clients: two address cards with the client's portrait and vehicle, and contact badges.
void paintClients(QPainter& p, const QRectF& r) {
    QLinearGradient bg(0, 0, 0, r.height());
    bg.setColorAt(0, QColor(0x2B, 0x7B, 0xC0));
    bg.setColorAt(1, QColor(0x0B, 0x35, 0x63));
    p.fillRect(r, bg);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 22));
    p.drawEllipse(QPointF(250, 60), 120, 120);
    p.drawEllipse(QPointF(30, 330), 90, 90);

    // Each card is drawn in its own frame, rotated about its centre. alpha sets the white fill's
    // opacity, and details adds the portrait, text bars and car.
    const auto card = [&](qreal angle, QPointF centre, qreal alpha, bool details) {
        p.save();
        p.translate(centre);
        p.rotate(angle);
        const QRectF c(-112, -72, 224, 144);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRoundedRect(c.translated(4, 6), 10, 10);
        p.setBrush(QColor(255, 255, 255, static_cast<int>(alpha)));
        p.drawRoundedRect(c, 10, 10);
        p.setBrush(amber);
        // The amber header is rounded at all four corners. The rectangle drawn after it squares
        // off its lower corners (y from top+12 to top+22), so only the top looks rounded.
        p.drawRoundedRect(QRectF(c.left(), c.top(), c.width(), 22), 10, 10);
        p.drawRect(QRectF(c.left(), c.top() + 12, c.width(), 10));
        if (details) {
            p.setBrush(QColor(0xDD, 0xE7, 0xF2));
            p.drawEllipse(QPointF(c.left() + 44, c.top() + 68), 30, 30);
            p.setBrush(blue);
            p.drawEllipse(QPointF(c.left() + 44, c.top() + 58), 11, 11);
            QPainterPath shoulders;
            shoulders.moveTo(c.left() + 22, c.top() + 92);
            shoulders.quadTo(c.left() + 44, c.top() + 62, c.left() + 66, c.top() + 92);
            shoulders.closeSubpath();
            p.drawPath(shoulders);
            p.setBrush(QColor(0xB8, 0xC4, 0xD2));
            const qreal widths[] = {112, 88, 100, 70};
            for (int i = 0; i < 4; ++i)
                p.drawRoundedRect(QRectF(c.left() + 88, c.top() + 38 + i * 17, widths[i], 7), 3, 3);
            // The car's ground is at top+134, which keeps the wheels inside the card's bottom edge
            // at top+144.
            drawCar(p, QPointF(c.left() + 88, c.top() + 134), 60, QColor(0xC6, 0x28, 0x28));
        }
        p.restore();
    };
    // The translucent back card is painted first, so the opaque front card with details covers it.
    card(8, QPointF(160, 128), 170, false);
    card(-5, QPointF(146, 176), 255, true);

    const QString symbols[] = {QString(QChar(0x260E)), QStringLiteral("@"), QString(QChar(0x2709))};
    // The three badges sit 73 px apart, at x = 76, 149 and 222, along y = 312. Each has a shadow
    // offset by (2, 3).
    for (int i = 0; i < 3; ++i) {
        const QPointF centre(76 + i * 73, 312);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawEllipse(centre + QPointF(2, 3), 27, 27);
        p.setBrush(Qt::white);
        p.drawEllipse(centre, 27, 27);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(28);
        font.setBold(true);
        p.setFont(font);
        p.setPen(blue);
        p.drawText(QRectF(centre.x() - 27, centre.y() - 27, 54, 54), Qt::AlignCenter, symbols[i]);
    }
}

// Fleet: the shop's building with its doors, and vehicles parked in front.
void paintFleet(QPainter& p, const QRectF& r) {
    // The sky gradient ends at 250, just below the ground line at 236, so the colour keeps running
    // behind the building edges.
    QLinearGradient sky(0, 0, 0, 250);
    sky.setColorAt(0, QColor(0x6E, 0xB6, 0xE8));
    sky.setColorAt(1, QColor(0xE3, 0xF1, 0xFA));
    p.fillRect(r, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QRectF(24, 36, 70, 24));
    p.drawEllipse(QRectF(52, 26, 60, 30));
    p.drawEllipse(QRectF(196, 54, 64, 20));

    // The gable wall runs from x = 18 to 280, with its peak at 149, the middle of the 298 px tile.
    QPainterPath building;
    building.moveTo(18, 236);
    building.lineTo(18, 120);
    building.lineTo(149, 86);
    building.lineTo(280, 120);
    building.lineTo(280, 236);
    building.closeSubpath();
    QLinearGradient wall(0, 86, 0, 236);
    wall.setColorAt(0, QColor(0xF3, 0xEE, 0xE4));
    wall.setColorAt(1, QColor(0xD2, 0xC9, 0xB8));
    p.setBrush(wall);
    p.setPen(QPen(QColor(0x8A, 0x7F, 0x6D), 1.5));
    p.drawPath(building);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7A, 0x2E, 0x1C));
    // The roof is a 10 px band, 8 px wider than the wall on each side, lying 6 px above the wall's
    // slope.
    QPainterPath roof;
    roof.moveTo(10, 124);
    roof.lineTo(149, 80);
    roof.lineTo(288, 124);
    roof.lineTo(288, 114);
    roof.lineTo(149, 70);
    roof.lineTo(10, 114);
    roof.closeSubpath();
    p.drawPath(roof);
    p.setBrush(navy);
    p.drawRect(QRectF(78, 122, 142, 16));
    p.setBrush(amber);
    p.drawRect(QRectF(78, 138, 142, 3));

    // The two doors are 108 px wide: one spans 34 to 142 and the other 156 to 264. Slats are drawn
    // every 8 px.
    for (qreal x : {34.0, 156.0}) {
        const QRectF door(x, 150, 108, 86);
        p.setBrush(QColor(0x9A, 0xA6, 0xB2));
        p.setPen(QPen(QColor(0x5E, 0x68, 0x72), 1.5));
        p.drawRect(door);
        p.setPen(QPen(QColor(0x78, 0x84, 0x90), 1));
        for (qreal y = door.top() + 8; y < door.bottom(); y += 8)
            p.drawLine(QPointF(door.left() + 2, y), QPointF(door.right() - 2, y));
    }

    QLinearGradient asphalt(0, 236, 0, r.height());
    asphalt.setColorAt(0, QColor(0x6B, 0x6F, 0x74));
    asphalt.setColorAt(1, QColor(0x3A, 0x3D, 0x41));
    // The asphalt runs from the wall's foot at 236 to the bottom of the tile.
    p.fillRect(QRectF(0, 236, r.width(), r.height() - 236), asphalt);
    p.setPen(QPen(QColor(0xF2, 0xF2, 0xF2), 3));
    // Each parking line leans 22 px left over its length.
    for (qreal x : {10.0, 100.0, 190.0, 280.0})
        p.drawLine(QPointF(x, 262), QPointF(x - 22, 340));

    drawCar(p, QPointF(30, 268), 118, QColor(0x1F, 0x5F, 0xA8));
    // Mirrored, this car spans 156 to 274, facing the blue one. The large red car is drawn last so
    // it lies in front of both.
    drawCar(p, QPointF(156, 268), 118, QColor(0x3C, 0x8D, 0x3F), true);
    drawCar(p, QPointF(34, 370), 232, QColor(0xC6, 0x28, 0x28));
}

// Work orders: a clipboard holding a filled-in sheet, and a spanner.
void paintWorkOrders(QPainter& p, const QRectF& r) {
    QLinearGradient bg(0, 0, r.width(), r.height());
    bg.setColorAt(0, QColor(0xF5, 0xB0, 0x3C));
    bg.setColorAt(1, QColor(0xC2, 0x55, 0x18));
    p.fillRect(r, bg);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 25));
    // The 30 px stripes repeat every 70 px, starting at -40, so the first one is partly off the
    // left edge.
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(-40 + i * 70, 0, 30, r.height()));

    p.save();
    // The clipboard, sheet and clip are all drawn in one frame, centred at (149, 196) and turned
    // 4° anticlockwise, until restore().
    p.translate(149, 196);
    p.rotate(-4);
    const QRectF board(-92, -150, 184, 290);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(board.translated(6, 8), 12, 12);
    QLinearGradient wood(board.topLeft(), board.bottomRight());
    wood.setColorAt(0, QColor(0x9C, 0x6A, 0x3A));
    wood.setColorAt(1, QColor(0x6E, 0x45, 0x22));
    p.setBrush(wood);
    p.drawRoundedRect(board, 12, 12);
    const QRectF sheet(-78, -122, 156, 250);
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.setBrush(navy);
    p.drawRect(QRectF(sheet.left(), sheet.top(), sheet.width(), 26));
    p.setPen(Qt::white);
    p.setFont(sansFont(11, true));
    p.drawText(QRectF(sheet.left(), sheet.top(), sheet.width(), 26), Qt::AlignCenter,
               QStringLiteral("SCHEDA DI INTERVENTO"));
    // There are seven rows 26 px apart. Only the first four get a green tick, and the bar widths
    // cycle through 100, 82 and 64.
    for (int i = 0; i < 7; ++i) {
        const qreal y = sheet.top() + 44 + i * 26;
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(sheet.left() + 12, y, 12, 12));
        if (i < 4) {
            p.setPen(QPen(QColor(0x2E, 0x9E, 0x3C), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            QPainterPath tick;
            tick.moveTo(sheet.left() + 14, y + 6);
            tick.lineTo(sheet.left() + 18, y + 10);
            tick.lineTo(sheet.left() + 27, y - 2);
            p.drawPath(tick);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xC4, 0xCC, 0xD6));
        p.drawRoundedRect(QRectF(sheet.left() + 32, y + 3, 100 - (i % 3) * 18, 6), 3, 3);
    }
    // The metal gradient covers the clip, which sits across the board's top edge at y -160 to
    // -130.
    QLinearGradient metal(0, -162, 0, -128);
    metal.setColorAt(0, QColor(0xF0, 0xF0, 0xF0));
    metal.setColorAt(1, QColor(0x90, 0x96, 0x9C));
    p.setBrush(metal);
    p.setPen(QPen(QColor(0x60, 0x66, 0x6C), 1));
    p.drawRoundedRect(QRectF(-40, -160, 80, 30), 6, 6);
    p.setBrush(QColor(0x60, 0x66, 0x6C));
    p.drawEllipse(QPointF(0, -152), 5, 5);
    p.restore();

    p.save();
    // The spanner is drawn turned -40° around (226, 318).
    p.translate(226, 318);
    p.rotate(-40);
    QLinearGradient steel(0, -12, 0, 12);
    steel.setColorAt(0, QColor(0xF6, 0xF6, 0xF6));
    steel.setColorAt(1, QColor(0x84, 0x8A, 0x90));
    p.setBrush(steel);
    p.setPen(QPen(QColor(0x4A, 0x50, 0x56), 1.2));
    QPainterPath spanner;
    spanner.addRoundedRect(QRectF(-70, -8, 140, 16), 7, 7);
    spanner.addEllipse(QPointF(-74, 0), 20, 20);
    spanner.addEllipse(QPointF(74, 0), 17, 17);
    // Winding fill plus simplified() merges the handle and the two heads into one outline. Without
    // it, the pen would stroke the overlaps inside.
    spanner.setFillRule(Qt::WindingFill);
    QPainterPath jaws;
    // Subtracting the jaws cuts an open mouth into the left head (from -94 to -70) and a ring hole
    // of radius 8 into the right head.
    jaws.addRect(QRectF(-100, -8, 30, 16));
    jaws.addEllipse(QPointF(74, 0), 8, 8);
    p.drawPath(spanner.simplified().subtracted(jaws));
    p.restore();
}

void paintCommandIcon(QPainter& p, AppArt::Command command, const QRectF& r) {
    switch (command) {
    case AppArt::Command::Help:
        // Help and Site use ready-made icons at the rectangle's width. The other commands are
        // painted here.
        p.drawPixmap(r.toRect(), Icons::question(qRound(r.width())));
        return;
    case AppArt::Command::Site:
        p.drawPixmap(r.toRect(), Icons::globe(qRound(r.width())));
        return;
    case AppArt::Command::About: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2E, 0x8B, 0x57));
        p.drawEllipse(r.adjusted(2, 2, -2, -2));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(qRound(r.height() * 0.6));
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("i"));
        return;
    }
    case AppArt::Command::Backup: {
        // A drive with an arrow going into it.
        p.setPen(Qt::NoPen);
        p.setBrush(amber);
        p.drawEllipse(r.adjusted(2, 2, -2, -2));
        // u is a tenth of the icon's width; for the 40 px icon of commandPicture, u is 4. The tray
        // is drawn below the centre and the arrow's tip points down to just above it.
        const qreal u = r.width() / 10;
        const QPointF c = r.center();
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(c.x() - 2.6 * u, c.y() + 0.6 * u, 5.2 * u, 1.8 * u), 0.4 * u, 0.4 * u);
        p.setPen(QPen(Qt::white, u * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(c.x(), c.y() - 2.8 * u), QPointF(c.x(), c.y() - 0.4 * u));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(c.x() - 1.3 * u, c.y() - 1.5 * u), QPointF(c.x(), c.y() - 0.2 * u),
                                  QPointF(c.x() + 1.3 * u, c.y() - 1.5 * u)}));
        return;
    }
    case AppArt::Command::Exit: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xC6, 0x28, 0x28));
        p.drawEllipse(r.adjusted(2, 2, -2, -2));
        const QPointF c = r.center();
        const qreal s = r.width() * 0.22;
        p.setPen(QPen(Qt::white, r.width() * 0.1, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree. The arc starts at 120° and spans 300°, leaving
        // a 60° gap at the top where the vertical line passes through.
        p.drawArc(QRectF(c.x() - s, c.y() - s + 2, 2 * s, 2 * s), 120 * 16, 300 * 16);
        p.drawLine(QPointF(c.x(), c.y() - s - 3), QPointF(c.x(), c.y()));
        return;
    }
    }
}

} // namespace

namespace AppArt {

QPixmap accessBanner(int width, int height, const QString& caption, const QString& subtitle, bool key) {
    // This pixmap is not made with blank(), because the gradient fills every pixel anyway.
    QPixmap pixmap(width, height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, width, 0);
    band.setColorAt(0, navy);
    band.setColorAt(1, blue);
    p.fillRect(pixmap.rect(), band);
    // A 3 px amber line runs along the bottom edge.
    p.fillRect(QRect(0, height - 3, width, 3), amber);

    // The icon disc is height - 22 px across and starts 10 px from the top. For a height of 80,
    // that gives a 58 px disc from y 10 to 68, clear of the amber line.
    const QRectF icon(16, 10, height - 22, height - 22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(icon);
    const QPointF c = icon.center();
    const qreal u = icon.width() / 10;
    // When key is true, a key is drawn: a ring left of centre and a shaft with two teeth.
    // Otherwise a padlock is drawn: a shackle arc, a body and a keyhole.
    if (key) {
        p.setPen(QPen(amber, u * 1.3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(c.x() - 2 * u, c.y()), 1.6 * u, 1.6 * u);
        p.drawLine(QPointF(c.x() - 0.4 * u, c.y()), QPointF(c.x() + 3.4 * u, c.y()));
        p.drawLine(QPointF(c.x() + 2.4 * u, c.y()), QPointF(c.x() + 2.4 * u, c.y() + 1.4 * u));
        p.drawLine(QPointF(c.x() + 3.4 * u, c.y()), QPointF(c.x() + 3.4 * u, c.y() + 1.6 * u));
    } else {
        p.setPen(QPen(QColor(0xE0, 0xE4, 0xEA), u * 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - 2 * u, c.y() - 3.8 * u, 4 * u, 5 * u), 0, 180 * 16);
        p.drawLine(QPointF(c.x() - 2 * u, c.y() - 1.3 * u), QPointF(c.x() - 2 * u, c.y() - 0.4 * u));
        p.drawLine(QPointF(c.x() + 2 * u, c.y() - 1.3 * u), QPointF(c.x() + 2 * u, c.y() - 0.4 * u));
        p.setPen(Qt::NoPen);
        p.setBrush(amber);
        p.drawRoundedRect(QRectF(c.x() - 3.1 * u, c.y() - 0.6 * u, 6.2 * u, 4.6 * u), u * 0.6, u * 0.6);
        p.setBrush(navy);
        p.drawEllipse(QPointF(c.x(), c.y() + 1.3 * u), 0.7 * u, 0.7 * u);
        p.drawRect(QRectF(c.x() - 0.25 * u, c.y() + 1.3 * u, 0.5 * u, 1.5 * u));
    }

    // Text starts 16 px right of the disc. The caption fills the top half, aligned to its bottom;
    // the subtitle fills the lower half, aligned to its top. Font sizes are 30% and 20% of the
    // height, so 24 and 16 px for a height of 80.
    const int textLeft = qRound(icon.right()) + 16;
    p.setPen(Qt::white);
    p.setFont(sansFont(qRound(height * 0.3), true));
    p.drawText(QRect(textLeft, 6, width - textLeft - 10, height / 2), Qt::AlignLeft | Qt::AlignBottom,
               caption);
    p.setPen(QColor(0xCF, 0xDD, 0xEE));
    p.setFont(sansFont(qRound(height * 0.2), false));
    p.drawText(QRect(textLeft, height / 2 + 4, width - textLeft - 10, height / 2 - 8),
               Qt::AlignLeft | Qt::AlignTop, subtitle);
    return pixmap;
}

QPixmap launcherTitle(int width, int height) {
    QPixmap pixmap = blank(width, height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The 84 px emblem is centred vertically and placed at the left edge.
    const QRectF emblem(0, (height - 84) / 2.0, 84, 84);
    QRadialGradient disc(emblem.center() - QPointF(14, 14), 60);
    disc.setColorAt(0, QColor(0xFF, 0xC2, 0x5A));
    disc.setColorAt(1, QColor(0xD9, 0x7A, 0x0C));
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(disc);
    p.drawEllipse(emblem.adjusted(2, 2, -2, -2));
    // The 56 px car starts 14 px inside the emblem, leaving 14 px margins on both sides (14 + 56 +
    // 14 = 84). Its ground is 18 px below the centre.
    drawCar(p, QPointF(emblem.left() + 14, emblem.center().y() + 18), 56, Qt::white);

    p.setPen(Qt::white);
    p.setFont(sansFont(54, true));
    // The text column starts at 104, which is the 84 px emblem plus a 20 px gap. The title's
    // bottom sits at 62% of the height, and the subtitle fills the rest.
    const int left = 104;
    p.drawText(QRect(left, 0, width - left, height * 62 / 100), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Torvale"));
    p.setPen(QColor(0xCF, 0xDD, 0xEE));
    p.setFont(sansFont(19, false));
    p.drawText(QRect(left + 2, height * 62 / 100, width - left, height * 38 / 100),
               Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Gestione della carrozzeria: clienti, automezzi e schede di intervento"));
    return pixmap;
}

QPixmap tilePhoto(Tile tile) {
    QPixmap pixmap = blank(298, 388);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r(0, 0, 298, 388);
    // The clip must be set before the scene is painted so the scene's corners come out rounded.
    // finishTile then clears the clip to draw the frame.
    roundedClip(p, r);
    switch (tile) {
    case Tile::Clients:
        paintClients(p, r);
        break;
    case Tile::Fleet:
        paintFleet(p, r);
        break;
    case Tile::WorkOrders:
        paintWorkOrders(p, r);
        break;
    }
    finishTile(p, r);
    return pixmap;
}

QPixmap tileButton(const QString& caption, bool hover) {
    QPixmap pixmap = blank(258, 45);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A 1 px inset keeps the 2 px hover border within the 258×45 pixmap.
    const QRectF r(1, 1, 256, 43);
    QLinearGradient fill(0, 0, 0, 45);
    fill.setColorAt(0, hover ? QColor(0x3C, 0x86, 0xD6) : QColor(0x2A, 0x6F, 0xB8));
    fill.setColorAt(1, hover ? QColor(0x14, 0x4B, 0x8C) : navy);
    p.setPen(QPen(hover ? amber : QColor(0x08, 0x22, 0x44), hover ? 2 : 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 36));
    // A translucent band over the upper half gives the button its gloss.
    p.drawRoundedRect(QRectF(4, 3, 250, 18), 6, 6);
    p.setPen(Qt::white);
    p.setFont(sansFont(17, true));
    p.drawText(r, Qt::AlignCenter, caption);
    return pixmap;
}

QPixmap commandPicture(Command command, bool hover) {
    // The captions are indexed by the Command's integer value, so their order must follow the
    // order in which the enum's values are declared.
    static const char* const captions[] = {"Guida", "Informazioni", "Sito web", "Esci", "Copia di sicurezza"};
    const QString caption = QString::fromLatin1(captions[static_cast<int>(command)]);
    const QFont font = sansFont(16, true);
    // 150 wide like the first pictures; a longer caption widens its own picture.
    const int width = std::max(150, 54 + qCeil(QFontMetricsF(font).horizontalAdvance(caption)) + 10);
    QPixmap pixmap = blank(width, 52);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (hover) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawRoundedRect(QRectF(0, 0, width, 52), 8, 8);
    }
    // The 40 px icon sits 6 px in from each side, which centres it in the 52 px height.
    paintCommandIcon(p, command, QRectF(6, 6, 40, 40));
    p.setPen(Qt::white);
    p.setFont(font);
    p.drawText(QRect(54, 0, width - 54, 52), Qt::AlignLeft | Qt::AlignVCenter, caption);
    return pixmap;
}

QPixmap makerCard(int width, int height) {
    QPixmap pixmap = blank(width, height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The card leaves 4 px at the top and left and 6 px at the right and bottom, so the shadow
    // offset by (4, 5) still fits inside the pixmap.
    const QRectF r(4, 4, width - 10, height - 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(r.translated(4, 5), 14, 14);
    QLinearGradient fill(r.topLeft(), r.bottomRight());
    fill.setColorAt(0, QColor(0xFD, 0xFD, 0xFB));
    fill.setColorAt(1, QColor(0xEC, 0xF0, 0xF5));
    p.setBrush(fill);
    p.drawRoundedRect(r, 14, 14);
    QPainterPath stripe;
    // A rounded rectangle joined with a square-cornered one that starts 20 px in keeps only the
    // left corners rounded. simplified() merges the two into one fill.
    stripe.addRoundedRect(QRectF(r.left(), r.top(), 150, r.height()), 14, 14);
    stripe.addRect(QRectF(r.left() + 20, r.top(), 130, r.height()));
    stripe.setFillRule(Qt::WindingFill);
    QLinearGradient band(0, r.top(), 0, r.bottom());
    band.setColorAt(0, blue);
    band.setColorAt(1, navy);
    p.setBrush(band);
    p.drawPath(stripe.simplified());
    p.setBrush(amber);
    // The amber divider is 5 px wide, from x +150 to +155, right after the blue stripe.
    p.drawRect(QRectF(r.left() + 150, r.top(), 5, r.height()));

    // The 88 px emblem is centred in the 150 px stripe: 31 + 88 + 31 = 150.
    const QRectF emblem(r.left() + 31, r.center().y() - 44, 88, 88);
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(amber);
    p.drawEllipse(emblem);
    p.setPen(Qt::white);
    p.setFont(sansFont(44, true));
    p.drawText(emblem, Qt::AlignCenter, QStringLiteral("A"));

    // The text column starts 178 px in, 23 px past the divider. Each text line is clipped 10 px
    // before the card's right edge.
    const qreal left = r.left() + 178;
    p.setPen(navy);
    p.setFont(sansFont(28, true));
    p.drawText(QRectF(left, r.top() + 30, r.right() - left - 10, 36), Qt::AlignLeft | Qt::AlignVCenter,
               Maker::name());
    p.setPen(QColor(0x55, 0x5F, 0x6B));
    p.setFont(sansFont(15, false));
    p.drawText(QRectF(left, r.top() + 68, r.right() - left - 10, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Programmi gestionali per l'autoriparazione"));
    p.setPen(QPen(QColor(0xC8, 0xD0, 0xDA), 1));
    p.drawLine(QPointF(left, r.top() + 104), QPointF(r.right() - 20, r.top() + 104));
    p.setPen(QColor(0x22, 0x2B, 0x36));
    p.setFont(sansFont(17, true));
    p.drawText(QRectF(left, r.top() + 116, r.right() - left - 10, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Torvale %1").arg(QStringLiteral(TORVALE_VERSION)));
    p.setFont(sansFont(14, false));
    p.setPen(QColor(0x55, 0x5F, 0x6B));
    p.drawText(QRectF(left, r.top() + 142, r.right() - left - 10, 60), Qt::AlignLeft | Qt::AlignTop,
               QString(QString::fromUtf16(u"Gestionale per carrozzerie\n© 2026 ") + Maker::name() +
                       QStringLiteral("\ninfo@torvale.example")));
    return pixmap;
}

} // namespace AppArt
