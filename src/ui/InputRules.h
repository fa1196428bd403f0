#pragma once

#include <QString>
#include <functional>

class QLineEdit;

// Typing rules shared by the edit boxes. Key rules act on key presses, before the text changes;
// text rules rewrite the text after each change the user makes. Neither touches a text the program
// puts in the box, and several rules on one box apply in a fixed order: the typing limit, then the
// trim, then the upper case.
namespace InputRules {

// Leading and trailing blanks and control characters (code 32 or below) are dropped after each
// change: a space typed at the end goes at once, one between other characters stays.
void trimWhileTyping(QLineEdit* edit);

// The letters a to z become A to Z after each change; accented letters stay as typed.
void upperWhileTyping(QLineEdit* edit);

// The letters a to z become A to Z whenever a key is released in the box, whatever put the text
// there (a paste with the keyboard included); nothing is trimmed.
void upperOnKeyRelease(QLineEdit* edit);

// When the box loses the focus its text is trimmed (and upper-cased: the letters a to z only).
void trimOnLeave(QLineEdit* edit);
void upperOnLeave(QLineEdit* edit);

// Only the digits 0 to 9 can be typed. Backspace, Delete and the left and right arrows pass, and so
// do the keys that belong to the window rather than the box (Enter, Tab, Escape); every other key
// press is swallowed.
void digitsOnly(QLineEdit* edit);

// A typed character that is one of `characters` is swallowed. Pasted text is not filtered.
void refuse(QLineEdit* edit, const QString& characters);

// Only `characters` can be typed; every other typed character is swallowed. Pasted text is not
// filtered.
void acceptOnly(QLineEdit* edit, const QString& characters);

// An amount box: the digits and the decimal comma.
void amount(QLineEdit* edit);

// A date box is never typed into: it is read-only with a pointing hand; Backspace and Delete empty
// it, Enter passes on (to the Enter chain), and any key that would type a character runs `pick` (the
// date picker) instead.
void dateBox(QLineEdit* edit, std::function<void()> pick);

// The user cannot make the text longer than `maxChars` (a paste is cut to fit), but a longer text
// that the program puts in the box stays whole, so that a check can still tell the user it is too
// long. QLineEdit::setMaxLength would cut it.
void limitTyping(QLineEdit* edit, int maxChars);
int typingLimit(const QLineEdit* edit); // 0 when unlimited

// The characters most text fields refuse (set A) and the recipient code's set (B: A without "°").
QString refusedSetA();
QString refusedSetB();

} // namespace InputRules
