/*
 * Builds the shared check window from a Look. The dialog keeps its own copy of the Look, a child
 * Panel paints the card, header and strip from that copy, and the prompt, the box and the two
 * buttons are placed at the Look's rectangles. Fonts are shrunk by fitted until their sample text
 * fits. Enter in the box only moves the focus to Controlla. Controlla runs the Look's check, shows
 * its message and closes the dialog unless the verdict is a warning.
 */
#include "validators/CheckDialog.h"

#include "platform/Messages.h"
#include "ui/EnterChain.h"
#include "ui/HouseStyle.h"
#include "ui/InputRules.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

// Edits and buttons are a little taller than the classic 28 pixels so that a bold, readable face
// fits; they stay centred in their strip.
constexpr int fieldHeight = 32;

// Lowers the size in 0.5-point steps until the sample fits both the width and the height limit.
// The loop stops at 7 points or below, so a sample that never fits comes back at that floor.
QFont fitted(QFont font, qreal maxWidth, qreal maxHeight, const QString& sample) {
    while (font.pointSizeF() > 7) {
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(sample) <= maxWidth && metrics.height() <= maxHeight)
            break;
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    return font;
}

// The card, the header picture and the strip, painted under the child controls.
class Panel : public QWidget {
public:
    Panel(QWidget* parent, const CheckDialog::Look& look)
        : QWidget(parent)
        , m_look(look) {
        setFixedSize(look.panel);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);

        p.setPen(QPen(m_look.cardOutline, 1));
        p.setBrush(QColor(0xF3, 0xF1, 0xF1));
        p.drawRoundedRect(QRectF(m_look.card).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

        drawHeader(p, QRectF(m_look.header));

        QLinearGradient strip(0, m_look.strip.top(), 0, m_look.strip.bottom());
        strip.setColorAt(0, QColor(0x46, 0x82, 0xB4));
        strip.setColorAt(1, Qt::white);
        p.setPen(QPen(m_look.stripOutline, 1));
        p.setBrush(strip);
        p.drawRoundedRect(QRectF(m_look.strip).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }

private:
    void drawHeader(QPainter& p, const QRectF& r) const {
        QLinearGradient band(r.topLeft(), r.bottomLeft());
        band.setColorAt(0, QColor(0x2B, 0x5C, 0x8A));
        band.setColorAt(1, QColor(0x4F, 0x8B, 0xC0));
        p.setPen(Qt::NoPen);
        p.setBrush(band);
        p.drawRoundedRect(r, 5, 5);

        // A soft light across the top half, as on a glass plate.
        QLinearGradient gloss(r.topLeft(), QPointF(r.left(), r.center().y()));
        gloss.setColorAt(0, QColor(255, 255, 255, 70));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(gloss);
        p.drawRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height() / 2), 5, 5);

        // The emblem is a square 6 pixels inside the band at top and bottom. With the 73-pixel
        // header that gives a 61-pixel square from x 28 to 89.
        const qreal side = r.height() - 12;
        const QRectF emblem(r.left() + 12, r.top() + 6, side, side);
        // save and restore keep the pen, brush and render hints set by the emblem drawer from
        // reaching the title text.
        p.save();
        m_look.drawEmblem(p, emblem);
        p.restore();

        QFont title(QStringLiteral("Verdana"));
        title.setBold(true);
        title.setPointSizeF(17);
        // The text area starts 14 pixels right of the emblem and ends 8 pixels inside the band's
        // right edge. For a header at x 16 and width 457 it is 473 - 89 - 22 = 362 pixels wide.
        const QRectF text(emblem.right() + 14, r.top(), r.right() - emblem.right() - 22, r.height());
        title = fitted(title, text.width(), text.height(), m_look.title);
        p.setFont(title);
        p.setPen(QColor(0, 0, 0, 90));
        p.drawText(text.translated(1, 1), Qt::AlignVCenter | Qt::AlignLeft, m_look.title);
        p.setPen(Qt::white);
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, m_look.title);
    }

    const CheckDialog::Look& m_look;
};

// Keeps the given left and width and replaces the top and height. A strip at y 118 that is 50 high
// gives a top of 118 + (50 - 32) / 2 = 127 and a height of 32.
QRect centredInStrip(const QRect& given, const QRect& strip) {
    return {given.left(), strip.top() + (strip.height() - fieldHeight) / 2, given.width(), fieldHeight};
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& at) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(10);
    button->setFont(font);
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(at);
    return button;
}

} // namespace

// CustomizeWindowHint with only WindowTitleHint leaves a title bar without the close, minimise and
// maximise buttons.
CheckDialog::CheckDialog(QWidget* owner, const Look& look, const QString& initialText)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_look(look) {
    setWindowTitle(look.caption);
    setFixedSize(look.client);

    // The panel gets m_look, the dialog's own copy, not the argument. The windows pass a temporary
    // Look that is gone once this constructor returns, and the panel reads the reference on every
    // paint.
    auto* panel = new Panel(this, m_look);
    panel->setObjectName(QStringLiteral("panCornice"));
    panel->move((look.client.width() - look.panel.width()) / 2,
                (look.client.height() - look.panel.height()) / 2);

    auto* prompt = new QLabel(look.prompt, panel);
    prompt->setObjectName(QStringLiteral("lblIstruzioni"));
    // QRect::right() is left + width - 1, so the card {8, 8, 473, 169} ends at 480. A prompt at x
    // 16 then gets 456 pixels, leaving 8 before the card's edge.
    const qreal promptWidth = look.card.right() - look.promptAt.x() - 8;
    prompt->setFont(fitted(QFont(QStringLiteral("Arial"), 12), promptWidth, 20, look.prompt));
    prompt->setGeometry(look.promptAt.x(), look.promptAt.y(), static_cast<int>(promptWidth), 20);
    prompt->setStyleSheet(QStringLiteral("color: #1F3A56;"));

    m_edit = new QLineEdit(panel);
    m_edit->setObjectName(look.editName);
    const QRect editAt = centredInStrip(look.edit, look.strip);
    m_edit->setGeometry(editAt);
    m_edit->setStyleSheet(
        QStringLiteral("QLineEdit { background: white; color: #10243A; border: 1px solid #6F93B8;"
                       " border-radius: 3px; padding: 0 4px; }"
                       "QLineEdit:focus { border: 2px solid #2B5C8A; padding: 0 3px; }"));
    // The bold monospaced face starts at 20 points and is shrunk to the box. With fieldHeight 32,
    // its line height must stay within 26 pixels.
    QFont editFont(QStringLiteral("Courier New"), 20);
    editFont.setBold(true);
    // The box shows `fitChars` characters whole: inner width less the padding and cursor room.
    m_edit->setFont(fitted(editFont, editAt.width() - 14, fieldHeight - 6, QString(look.fitChars, u'W')));
    InputRules::limitTyping(m_edit, look.maxChars);
    m_edit->setText(initialText);
    prompt->setBuddy(m_edit);

    btnControlla = makeButton(panel, QStringLiteral("btnControlla"), QStringLiteral("Controlla"),
                              centredInStrip(look.controlla, look.strip));
    btnChiudi = makeButton(panel, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), look.chiudi);

    QWidget::setTabOrder(m_edit, btnControlla);
    QWidget::setTabOrder(btnControlla, btnChiudi);

    // Enter in the box moves the focus to Controlla instead of running the check, so the check
    // starts only from the button.
    EnterChain::onEnter(m_edit, [this] { btnControlla->setFocus(Qt::TabFocusReason); });
    connect(btnControlla, &QPushButton::clicked, this, &CheckDialog::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &CheckDialog::btnChiudiClick);
}

void CheckDialog::btnControllaClick() {
    // Only Valid shows an information box; Wrong and both warnings show a warning box.
    const Checks::Outcome outcome = m_look.check(m_edit->text());
    Messages::show(
        this, outcome.verdict == Checks::Verdict::Valid ? MessageKind::Information : MessageKind::Warning,
        outcome.message);
    if (Checks::isWarning(outcome.verdict)) {
        m_edit->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Both Valid and Wrong reach this point, so either verdict closes the dialog as accepted.
    accept();
}

void CheckDialog::btnChiudiClick() {
    reject();
}

void CheckDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // After the base show, the window is centred on the available area of the screen it is on.
    // Without a screen it stays where it was.
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - rect().center());
    m_edit->setFocus(Qt::OtherFocusReason);
}

void CheckDialog::paintEvent(QPaintEvent*) {
    HouseStyle::paintGradientToWhite(this, m_look.backgroundTop);
}
