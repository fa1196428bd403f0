/*
 * Builds the partita IVA check window by handing a CheckDialog a fully filled Look: caption, fixed
 * pixel geometry, texts, the emblem painter, the box limits and the check function all come from
 * look(). The constructor takes the edit box the base class created and restricts it to digits.
 * open() builds one window on the stack and runs it modally, so the window exists only for that
 * call.
 */
#include "validators/TfrmPartitaIva.h"

#include "platform/ModalRunner.h"
#include "ui/InputRules.h"
#include "validators/VatNumber.h"

#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// Builds a closed ten-vertex path that alternates outer and inner radius every 36 degrees,
// starting at -90 degrees so the first outer tip points straight up (y grows downwards). For
// example, i = 1 lies at -54 degrees on the inner radius, which gives a five-pointed star.
QPainterPath star(QPointF centre, qreal outer, qreal inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = qDegreesToRadians(-90.0 + 36.0 * i);
        const qreal radius = i % 2 == 0 ? outer : inner;
        const QPointF point(centre.x() + radius * qCos(angle), centre.y() + radius * qSin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    // Closing joins the last inner vertex back to the top tip, so the brush fills the whole
    // outline.
    path.closeSubpath();
    return path;
}

// The emblem of the Republic, simplified: a star on a cogwheel between an olive and an oak branch.
void drawEmblem(QPainter& p, const QRectF& area) {
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = area.center();
    const qreal r = area.width() / 2;

    // The two branches, as rows of leaves along arcs below and beside the wheel.
    const QColor olive(0x4E, 0x7D, 0x2F);
    const QColor oak(0x2F, 0x6B, 0x3A);
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 6; ++i) {
            // From the bottom up either side (y grows downwards, so 90 degrees is straight down).
            const qreal degrees = 90.0 - side * (12.0 + i * 22.0);
            const qreal angle = qDegreesToRadians(degrees);
            // save/restore keeps each leaf's translate and rotate from adding up over the next
            // leaves.
            p.save();
            p.translate(c.x() + r * 0.86 * qCos(angle), c.y() + r * 0.86 * qSin(angle));
            // Turning by the same angle lays the ellipse's long, vertical axis across the radius,
            // so each leaf lies along the arc.
            p.rotate(degrees);
            p.setPen(Qt::NoPen);
            p.setBrush(side < 0 ? olive : oak);
            p.drawEllipse(QRectF(-r * 0.09, -r * 0.2, r * 0.18, r * 0.4));
            p.restore();
        }
    }

    // The cogwheel.
    const qreal wheel = r * 0.66;
    // The teeth are drawn before the disc. Each rectangle reaches from 0.82 to 1.12 of the wheel
    // radius, so the disc drawn next covers its inner end and only the part beyond the rim shows.
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 30.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xC9, 0xCF, 0xD6));
        p.drawRect(QRectF(-wheel * 0.14, -wheel * 1.12, wheel * 0.28, wheel * 0.3));
        p.restore();
    }
    p.setPen(QPen(QColor(0x6B, 0x75, 0x80), 1));
    p.setBrush(QColor(0xDD, 0xE2, 0xE7));
    p.drawEllipse(c, wheel, wheel);

    // The white star edged in red.
    p.setPen(QPen(QColor(0xC6, 0x28, 0x28), 1.6));
    p.setBrush(Qt::white);
    // An outer radius of 0.82 of the wheel keeps the star's tips inside the disc.
    p.drawPath(star(c, wheel * 0.82, wheel * 0.34));
}

// Every rectangle is a fixed pixel position in the client area. Both maxChars and fitChars are
// VatNumber::length (11), so the box holds exactly one number, and .check hands VatNumber::check
// to the base as the check for the typed text.
CheckDialog::Look look() {
    return {
        .caption = QStringLiteral(" Controllo partita IVA"),
        .client = {480, 254},
        .backgroundTop = QColor(0x46, 0x82, 0xB4),
        .panel = {453, 222},
        .card = {8, 8, 437, 169},
        .cardOutline = QColor(0x99, 0xBC, 0xD8),
        .header = {16, 16, 421, 73},
        .title = QStringLiteral("Controllo partita IVA"),
        .drawEmblem = drawEmblem,
        .prompt = QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
        .promptAt = {16, 98},
        .strip = {16, 118, 421, 50},
        .stripOutline = QColor(0x99, 0xBC, 0xD8),
        .editName = QStringLiteral("txtPartitaIva"),
        .edit = {26, 128, 233, 28},
        .maxChars = VatNumber::length,
        .fitChars = VatNumber::length,
        .controlla = {268, 128, 160, 28},
        .chiudi = {170, 184, 116, 28},
        .check = VatNumber::check,
    };
}

} // namespace

// The base class is constructed first, so editBox() already exists when txtPartitaIva is
// initialised from it.
TfrmPartitaIva::TfrmPartitaIva(QWidget* owner, const QString& initialText)
    : CheckDialog(owner, look(), initialText)
    , txtPartitaIva(editBox()) {
    setObjectName(QStringLiteral("frmPartitaIva"));
    // The digits-only rule comes on top of the 11-character limit set through the Look.
    InputRules::digitsOnly(txtPartitaIva);
}

void TfrmPartitaIva::open(QWidget* owner, const QString& initialText) {
    // The window lives on the stack and is destroyed as soon as ModalRunner::exec returns.
    TfrmPartitaIva window(owner, initialText);
    ModalRunner::exec(window);
}
