/*
 * Draws the program's pictures with QPainter onto pixmaps of any requested size, so no image files
 * are needed. Each shape is placed at fractions of the size, so a picture scales as a whole.
 * drawQuestion is shared by question and by banner, which paints it onto its own band.
 */
#include "ui/Icons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// A new QPixmap's pixels are undefined, so it is filled with transparency before anything is
// drawn.
QPixmap transparentPixmap(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Expects a square r, as both callers pass. The highlight sits a fifth of the size up and to the
// left of the centre. The circle is inset 4% of the width on each side and the pen is 5% wide, so
// half the stroke stays inside r: at 32 pixels the inset is 1.28 and half the pen is 0.8.
void drawQuestion(QPainter& p, const QRectF& r) {
    QRadialGradient fill(r.center() - QPointF(r.width() * 0.2, r.height() * 0.2), r.width() * 0.75);
    fill.setColorAt(0, QColor(0x5C, 0x9D, 0xE8));
    fill.setColorAt(1, QColor(0x0F, 0x4C, 0x9A));
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 0xE0), r.width() * 0.05));
    p.setBrush(fill);
    p.drawEllipse(r.adjusted(r.width() * 0.04, r.width() * 0.04, -r.width() * 0.04, -r.width() * 0.04));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(qRound(r.height() * 0.62));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
}

} // namespace

namespace Icons {

QPixmap question(int size) {
    QPixmap pixmap = transparentPixmap(size, size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    drawQuestion(p, QRectF(0, 0, size, size));
    return pixmap;
}

// The sheet's top edge stops `fold` short of the right side and a diagonal cuts the corner. At
// size 32, fold is 8, the top runs from x 4.8 to 19.2, and the diagonal ends at (27.2, 9.28),
// where the grey triangle fills the fold.
QPixmap pdf(int size) {
    QPixmap pixmap = transparentPixmap(size, size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const qreal fold = s * 0.25;
    QPainterPath sheet;
    sheet.moveTo(s * 0.15, s * 0.04);
    sheet.lineTo(s * 0.85 - fold, s * 0.04);
    sheet.lineTo(s * 0.85, s * 0.04 + fold);
    sheet.lineTo(s * 0.85, s * 0.96);
    sheet.lineTo(s * 0.15, s * 0.96);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), qMax(1.0, s / 40)));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    QPainterPath corner;
    corner.moveTo(s * 0.85 - fold, s * 0.04);
    corner.lineTo(s * 0.85 - fold, s * 0.04 + fold);
    corner.lineTo(s * 0.85, s * 0.04 + fold);
    corner.closeSubpath();
    p.setBrush(QColor(0xD8, 0xD8, 0xD8));
    p.drawPath(corner);
    p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), qMax(1.0, s / 48)));
    for (int i = 0; i < 3; ++i) {
        const qreal y = s * (0.34 + 0.08 * i);
        p.drawLine(QPointF(s * 0.25, y), QPointF(s * 0.75, y));
    }
    // The band spans 6% to 76% of the width, so it sticks out past the sheet's left edge at 15%.
    // The font never drops below 6 pixels.
    const QRectF band(s * 0.06, s * 0.58, s * 0.7, s * 0.26);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC6, 0x28, 0x28));
    p.drawRoundedRect(band, s * 0.04, s * 0.04);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(qMax(6, qRound(s * 0.2)));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(band, Qt::AlignCenter, QStringLiteral("PDF"));
    return pixmap;
}

QPixmap envelope(int size) {
    QPixmap pixmap = transparentPixmap(size, size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const QRectF body(s * 0.06, s * 0.2, s * 0.88, s * 0.6);
    const QColor blue(0x1E, 0x5F, 0xB4);
    p.setPen(QPen(blue, qMax(1.0, s / 14)));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawRoundedRect(body, s * 0.05, s * 0.05);
    QPainterPath flap;
    flap.moveTo(body.topLeft());
    flap.lineTo(body.center().x(), body.top() + body.height() * 0.58);
    flap.lineTo(body.topRight());
    p.setBrush(Qt::NoBrush);
    p.drawPath(flap);
    return pixmap;
}

QPixmap globe(int size) {
    QPixmap pixmap = transparentPixmap(size, size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(size * 0.06, size * 0.06, size * 0.88, size * 0.88);
    QRadialGradient sea(r.center() - QPointF(r.width() * 0.2, r.height() * 0.2), r.width() * 0.8);
    sea.setColorAt(0, QColor(0x8F, 0xD3, 0xF5));
    sea.setColorAt(1, QColor(0x1A, 0x6F, 0xB5));
    p.setPen(QPen(QColor(0x0E, 0x4A, 0x7E), qMax(1.0, size / 32.0)));
    p.setBrush(sea);
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 0xC0), qMax(1.0, size / 40.0)));
    for (qreal f : {0.25, 0.55, 0.85})
        p.drawEllipse(QRectF(r.center().x() - r.width() * f / 2, r.top(), r.width() * f, r.height()));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    // Each parallel is the circle's chord at relative height f, with a half-length of sqrt(0.25 -
    // (f - 0.5)²) times the width. At f 0.3 that is about 0.458 of the width, and at 0.5 it is the
    // full radius, so each line ends on the outline.
    for (qreal f : {0.3, 0.5, 0.7}) {
        const qreal y = r.top() + r.height() * f;
        const qreal half = std::sqrt(0.25 - (f - 0.5) * (f - 0.5)) * r.width();
        p.drawLine(QPointF(r.center().x() - half, y), QPointF(r.center().x() + half, y));
    }
    return pixmap;
}

// No transparent fill is needed because the gradient covers every pixel. With height 64 the badge
// is 44 pixels and spans y 8 to 52. The caption box starts 16 pixels past the badge, ends 10
// before the right side and stops above the 4-pixel stripe.
QPixmap banner(int width, int height, const QString& caption) {
    QPixmap pixmap(width, height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, width, 0);
    band.setColorAt(0, QColor(0x0B, 0x2E, 0x5C));
    band.setColorAt(1, QColor(0x2A, 0x6F, 0xB8));
    p.fillRect(pixmap.rect(), band);
    p.fillRect(QRect(0, height - 4, width, 4), QColor(0xF2, 0x9E, 0x1F));
    const int badge = height - 20;
    drawQuestion(p, QRectF(14, 8, badge, badge));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(qRound(height * 0.34));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(badge + 30, 0, width - badge - 40, height - 4), Qt::AlignVCenter | Qt::AlignLeft,
               caption);
    return pixmap;
}

} // namespace Icons
