/*
 * Builds every message box from a per-kind look (icon, buttons, default button, title). It shows
 * the text after displayText, keeps the given text as a property, and runs the box through
 * ModalRunner. The returned button is the one clicked, else the modal result, else the kind's
 * escape answer. confirm works from that result, and kindOf from the box's icon.
 */
#include "platform/Messages.h"

#include "platform/ModalRunner.h"

namespace {

struct KindLook {
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    const char* title;
};

KindLook lookOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Plain:
        return {QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, "Torvale"};
    case MessageKind::Warning:
        return {QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, "Attenzione"};
    case MessageKind::Error:
        return {QMessageBox::Critical, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, "Errore"};
    case MessageKind::Information:
        return {QMessageBox::Information, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
                "Informazione"};
    case MessageKind::Confirmation:
        return {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, "Conferma"};
    }
    // Reached only for a value outside the enum; such a kind looks like Plain.
    return {QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, "Torvale"};
}

// The property under which show() keeps the caller's unconverted text for givenText().
const char* const givenTextProperty = "torvaleGivenText";

} // namespace

namespace Messages {

QString displayText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') {
            shown.append(c);
            continue;
        }
        shown.append(u'\n');
        const qsizetype next = i + 1;
        // Only a different character pairs with this one: "A\r\n\r\nB" becomes "A\n\nB", while
        // "A\n\nB" keeps both breaks because its second \n equals the first.
        if (next < text.size() && (text.at(next) == u'\r' || text.at(next) == u'\n') && text.at(next) != c)
            i = next;
    }
    return shown;
}

QString givenText(const QMessageBox& box) {
    return box.property(givenTextProperty).toString();
}

QMessageBox::StandardButton show(QWidget* parent, MessageKind kind, const QString& text) {
    const KindLook look = lookOf(kind);
    QMessageBox box(look.icon, QString::fromLatin1(look.title), displayText(text), look.buttons, parent);
    box.setProperty(givenTextProperty, text);
    box.setDefaultButton(look.defaultButton);
    // Plain text, so any markup in a message is shown as typed.
    box.setTextFormat(Qt::PlainText);
    const int result = ModalRunner::exec(box);
    // clickedButton is null when the box closed without a button; then the exec result is read as
    // a standard button.
    const auto clicked = box.clickedButton() ? box.standardButton(box.clickedButton())
                                             : static_cast<QMessageBox::StandardButton>(result);
    // A box closed without a button (Esc, close box) counts as its escape button.
    if (clicked == QMessageBox::NoButton)
        return kind == MessageKind::Confirmation
                   ? QMessageBox::No
                   : (look.buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::Ok);
    return clicked;
}

bool confirm(QWidget* parent, const QString& text) {
    // Only No counts as a refusal, and closing the box without a button gives No as well.
    return show(parent, MessageKind::Confirmation, text) != QMessageBox::No;
}

MessageKind kindOf(const QMessageBox& box) {
    // Reads only the icon: a box with no icon counts as Plain.
    switch (box.icon()) {
    case QMessageBox::Warning:
        return MessageKind::Warning;
    case QMessageBox::Critical:
        return MessageKind::Error;
    case QMessageBox::Information:
        return MessageKind::Information;
    case QMessageBox::Question:
        return MessageKind::Confirmation;
    case QMessageBox::NoIcon:
        break;
    }
    return MessageKind::Plain;
}

} // namespace Messages
