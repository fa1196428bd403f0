#pragma once

#include <QList>
#include <functional>

class QWidget;

// Enter (either key) in an edit box moves on to the next field of a fixed chain instead of doing
// what the widget would do by itself.
namespace EnterChain {

// At the chain's last field Enter stays there (Stop), goes back to the first (Wrap), or does what the
// widget does by itself (Leave: a memo's new line).
enum class End { Stop, Wrap, Leave };

// Enter in chain[i] focuses chain[i + 1]; in the last field as `end` says.
void link(const QList<QWidget*>& chain, End end = End::Stop);

// Enter in `widget` runs `action` and is swallowed.
void onEnter(QWidget* widget, std::function<void()> action);

} // namespace EnterChain
