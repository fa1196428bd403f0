#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// The five kinds of message box the program shows.
//  Plain: text and OK, no icon.
//  Warning, Error, Information: the kind's icon, OK (default) and Cancel; the answer is not looked at.
//  Confirmation: question icon, Yes and No.
enum class MessageKind { Plain, Warning, Error, Information, Confirmation };

namespace Messages {

// Shows the box modally through the modal runner and returns the button that closed it.
QMessageBox::StandardButton show(QWidget* parent, MessageKind kind, const QString& text);

// A confirmation: false only when the user answered No.
bool confirm(QWidget* parent, const QString& text);

// The text as the box shows it: each two-character break (CR LF or LF CR) and each single CR or LF
// becomes one line break, so the two break sequences the messages use, CR LF CR LF and LF CR LF CR,
// both show one empty line between their two lines.
QString displayText(const QString& text);

// The text the caller gave, before displayText() (read by tests and hooks).
QString givenText(const QMessageBox& box);

// The kind a box was built as, read back from its icon and buttons (used by tests and by hooks).
MessageKind kindOf(const QMessageBox& box);

} // namespace Messages
