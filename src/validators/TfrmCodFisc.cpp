/*
 * Configures the shared check window for the tax code. look() supplies the sizes, colours, texts,
 * a drawn card emblem and TaxCode::check. The constructor adds trimming and upper-casing while
 * typing.
 */
#include "validators/TfrmCodFisc.h"

#include "platform/ModalRunner.h"
#include "ui/InputRules.h"
#include "validators/TaxCode.h"

#include <QLineEdit>
#include <QPainter>

namespace {

// A health-insurance card: the plastic the code is printed on.
void drawCard(QPainter& p, const QRectF& area) {
    p.setRenderHint(QPainter::Antialiasing);
    // The card spans the area's full width and is 66% of that width high, centred vertically. In a
    // 61-pixel square it is about 40 pixels high.
    const QRectF card(area.left(), area.center().y() - area.width() * 0.33, area.width(),
                      area.width() * 0.66);
    p.setPen(QPen(QColor(0x1E, 0x3F, 0x66), 1.2));
    p.setBrush(QColor(0xEE, 0xF4, 0xFA));
    p.drawRoundedRect(card, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x7D, 0x32));
    p.drawRect(
        QRectF(card.left() + 1, card.top() + card.height() * 0.12, card.width() - 2, card.height() * 0.14));
    p.setBrush(QColor(0xD4, 0xA8, 0x3A));
    p.drawRoundedRect(QRectF(card.left() + card.width() * 0.09, card.top() + card.height() * 0.38,
                             card.width() * 0.2, card.height() * 0.26),
                      2, 2);
    p.setBrush(QColor(0x9A, 0xA9, 0xB8));
    // Three grey lines stand for printed text; the third is 34% of the card's width instead of
    // 50%.
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(card.left() + card.width() * 0.38, card.top() + card.height() * (0.4 + 0.15 * i),
                          card.width() * (i == 2 ? 0.34 : 0.5), card.height() * 0.07));
}

// The box's typing limit and its font fit both equal TaxCode::length, 16, so the box shows a full
// code whole and no more can be typed.
CheckDialog::Look look() {
    return {
        .caption = QStringLiteral(" Controllo codice fiscale"),
        .client = {478, 254},
        .backgroundTop = QColor(0x46, 0x82, 0xB4),
        .panel = {453, 222},
        .card = {8, 8, 437, 169},
        .cardOutline = QColor(0x99, 0xBC, 0xD8),
        .header = {16, 16, 421, 73},
        .title = QStringLiteral("Controllo codice fiscale"),
        .drawEmblem = drawCard,
        .prompt = QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
        .promptAt = {16, 98},
        .strip = {16, 118, 421, 50},
        .stripOutline = QColor(0xF5, 0xDE, 0xB3),
        .editName = QStringLiteral("txtCodFisc"),
        .edit = {26, 128, 233, 28},
        .maxChars = TaxCode::length,
        .fitChars = TaxCode::length,
        .controlla = {268, 128, 160, 28},
        .chiudi = {170, 184, 116, 28},
        .check = TaxCode::check,
    };
}

} // namespace

TfrmCodFisc::TfrmCodFisc(QWidget* owner, const QString& initialText)
    : CheckDialog(owner, look(), initialText)
    , txtCodFisc(editBox()) {
    setObjectName(QStringLiteral("frmCodFisc"));
    InputRules::trimWhileTyping(txtCodFisc);
    InputRules::upperWhileTyping(txtCodFisc);
}

// Runs the window modally on the stack and discards it; the verdict stays inside the window.
void TfrmCodFisc::open(QWidget* owner, const QString& initialText) {
    TfrmCodFisc window(owner, initialText);
    ModalRunner::exec(window);
}
