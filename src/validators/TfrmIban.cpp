/*
 * Configures the shared check window for the IBAN. look() gives a larger window with a taller
 * 85-pixel header, a drawn bank emblem and Iban::check. The constructor trims and upper-cases the
 * box while typing.
 */
#include "validators/TfrmIban.h"

#include "platform/ModalRunner.h"
#include "ui/InputRules.h"
#include "validators/Iban.h"

#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace {

// A bank: pediment, four columns, steps.
void drawBank(QPainter& p, const QRectF& area) {
    p.setRenderHint(QPainter::Antialiasing);
    const QColor stone(0xF4, 0xEF, 0xE2);
    const QPen edge(QColor(0x5A, 0x4A, 0x2A), 1.2);
    const qreal x = area.left();
    const qreal y = area.top();
    const qreal w = area.width();
    const qreal h = area.height();
    p.setPen(edge);
    p.setBrush(stone);

    // The pediment is a triangle from an apex at 4% of the height down to a base at 30%, spanning
    // 2% to 98% of the width.
    QPainterPath roof;
    roof.moveTo(x + w * 0.5, y + h * 0.04);
    roof.lineTo(x + w * 0.98, y + h * 0.3);
    roof.lineTo(x + w * 0.02, y + h * 0.3);
    roof.closeSubpath();
    p.drawPath(roof);
    p.drawRect(QRectF(x + w * 0.06, y + h * 0.3, w * 0.88, h * 0.08));
    // Four columns start at 13% of the width and every 20% after, each 14% wide, so the last ends
    // at 87%, inside the beam that runs from 6% to 94%.
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(x + w * (0.13 + 0.2 * i), y + h * 0.4, w * 0.14, h * 0.38));
    p.drawRect(QRectF(x + w * 0.06, y + h * 0.8, w * 0.88, h * 0.07));
    p.drawRect(QRectF(x + w * 0.0, y + h * 0.88, w * 1.0, h * 0.08));

    // A coin in the pediment.
    p.setBrush(QColor(0xE0, 0xB0, 0x3A));
    // Both radii are 6% of the width, so the coin stays round whatever the shape of the area.
    p.drawEllipse(QPointF(x + w * 0.5, y + h * 0.2), w * 0.06, w * 0.06);
}

CheckDialog::Look look() {
    // With the 85-pixel header the emblem square is 85 - 12 = 73 pixels. The box's typing limit
    // and font fit both use Iban::length, 27.
    return {
        .caption = QStringLiteral(" Controllo IBAN"),
        .client = {608, 270},
        .backgroundTop = QColor(0x46, 0x82, 0xB4),
        .panel = {577, 238},
        .card = {8, 8, 561, 185},
        .cardOutline = QColor(0x99, 0xBC, 0xD8),
        .header = {16, 16, 545, 85},
        .title = QStringLiteral("Controllo IBAN"),
        .drawEmblem = drawBank,
        .prompt = QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."),
        .promptAt = {16, 114},
        .strip = {16, 134, 545, 50},
        .stripOutline = QColor(0xF5, 0xDE, 0xB3),
        .editName = QStringLiteral("txtIban"),
        .edit = {26, 144, 359, 28},
        .maxChars = Iban::length,
        .fitChars = Iban::length,
        .controlla = {392, 144, 160, 28},
        .chiudi = {232, 200, 116, 28},
        .check = Iban::check,
    };
}

} // namespace

TfrmIban::TfrmIban(QWidget* owner, const QString& initialText)
    : CheckDialog(owner, look(), initialText)
    , txtIban(editBox()) {
    setObjectName(QStringLiteral("frmIban"));
    InputRules::trimWhileTyping(txtIban);
    InputRules::upperWhileTyping(txtIban);
}

void TfrmIban::open(QWidget* owner, const QString& initialText) {
    TfrmIban window(owner, initialText);
    ModalRunner::exec(window);
}
