#pragma once

#include "validators/CheckOutcome.h"

#include <QStringView>

// The IBAN check (ISO 13616, MOD 97-10). Only the length of an Italian IBAN and the remainder are
// tested: the country code, the national check character and the bank codes are not, so any
// country's 27-character IBAN with the right remainder passes.
namespace Iban {

inline constexpr int length = 27;

// The remainder modulo 97 of the rearranged number, worked out on pieces of at most nine digits so
// that every intermediate value fits 32 bits; 0 when a character other than a digit or a letter is
// left in the text.
int remainder(QStringView text);

// Whether the text, with its inner blanks removed, leaves the remainder 1.
bool remainderIsOne(QStringView text);

// The check of the text in the box (trimmed here; inner blanks count in the length).
Checks::Outcome check(QStringView text);

} // namespace Iban
