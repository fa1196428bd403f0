/*
 * Configures the shared check window for payment-card numbers. look() fills a Look with this
 * window's sizes, colours, texts, emblem and CreditCard::check. The constructor adds the
 * digit-only, trimming and upper-casing typing rules to the box.
 */
#include "validators/TfrmCarta.h"

#include "platform/ModalRunner.h"
#include "ui/InputRules.h"
#include "validators/CreditCard.h"

#include <QLineEdit>
#include <QPainter>

namespace {

// Draws one card with a diagonal gradient and a chip at 10% across and 32% down. Four number
// groups run along 68% of the height, each 16% wide and 21% apart.
void drawOneCard(QPainter& p, const QRectF& card, const QColor& top, const QColor& bottom) {
    QLinearGradient fill(card.topLeft(), card.bottomRight());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(QColor(0, 0, 0, 110), 1));
    p.setBrush(fill);
    p.drawRoundedRect(card, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xC5, 0x6A));
    p.drawRoundedRect(QRectF(card.left() + card.width() * 0.1, card.top() + card.height() * 0.32,
                             card.width() * 0.18, card.height() * 0.24),
                      2, 2);
    p.setBrush(QColor(255, 255, 255, 170));
    for (int group = 0; group < 4; ++group)
        p.drawRect(QRectF(card.left() + card.width() * (0.1 + 0.21 * group),
                          card.top() + card.height() * 0.68, card.width() * 0.16, card.height() * 0.08));
}

// Two payment cards, one over the other.
void drawCards(QPainter& p, const QRectF& area) {
    p.setRenderHint(QPainter::Antialiasing);
    // Each card is 86% of the area's width, with a height of 0.63 times that width. In a 61-pixel
    // emblem square that is about 52 by 33 pixels, so the two cards, placed from the top left and
    // the bottom right, overlap.
    const qreal w = area.width() * 0.86;
    const qreal h = w * 0.63;
    drawOneCard(p, QRectF(area.left(), area.top() + area.height() * 0.12, w, h), QColor(0xF2, 0xB3, 0x3D),
                QColor(0xC7, 0x6B, 0x12));
    drawOneCard(p, QRectF(area.right() - w, area.bottom() - h - area.height() * 0.08, w, h),
                QColor(0x3A, 0x6F, 0xB0), QColor(0x15, 0x33, 0x66));
}

CheckDialog::Look look() {
    return {
        .caption = QStringLiteral(" Controllo carta di credito"),
        .client = {519, 254},
        .backgroundTop = QColor(0x76, 0xA3, 0xC8),
        .panel = {490, 222},
        .card = {8, 8, 473, 169},
        .cardOutline = QColor(0xEF, 0xC9, 0x82),
        .header = {16, 16, 457, 73},
        .title = QStringLiteral("Controllo carta di credito"),
        .drawEmblem = drawCards,
        .prompt =
            QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo."),
        .promptAt = {16, 98},
        .strip = {16, 118, 457, 50},
        .stripOutline = QColor(0xEF, 0xC9, 0x82),
        .editName = QStringLiteral("txtNumero"),
        .edit = {26, 128, 271, 28},
        .maxChars = 30,
        // Sixteen digits in groups of four, with room to spare.
        .fitChars = CreditCard::judgedCharacters,
        .controlla = {304, 128, 160, 28},
        .chiudi = {186, 184, 116, 28},
        .check = CreditCard::check,
    };
}

} // namespace

// txtNumero is initialised from editBox() after the base dialog has made the box, so it points at
// the live edit box.
TfrmCarta::TfrmCarta(QWidget* owner, const QString& initialText)
    : CheckDialog(owner, look(), initialText)
    , txtNumero(editBox()) {
    setObjectName(QStringLiteral("frmCarta"));
    InputRules::digitsOnly(txtNumero);
    InputRules::trimWhileTyping(txtNumero);
    InputRules::upperWhileTyping(txtNumero);
}

// The window lives on the stack, so it is destroyed when the modal run returns; no verdict is
// passed back to the owner.
void TfrmCarta::open(QWidget* owner, const QString& initialText) {
    TfrmCarta window(owner, initialText);
    ModalRunner::exec(window);
}
