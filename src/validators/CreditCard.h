#pragma once

#include "validators/CheckOutcome.h"

#include <QStringView>

// The payment-card check: the Luhn (mod 10) check digit, then the card type from the leading
// characters. The number of digits is not compared with the type.
namespace CreditCard {

// Only the first characters of the text are looked at for digits; the rest is ignored.
inline constexpr int judgedCharacters = 20;

// The digits among the first 20 characters, in their order; blanks and other signs are skipped.
QString digitString(QStringView text);

// The Luhn check; no digits fail, a single digit passes only when it is 0.
bool luhnPasses(QStringView digits);

// The type named for a number that passed, from the first digit of its digit string and the first two
// characters of its trimmed text; empty when the table has none (a 3 followed by none of its prefixes).
QString typeName(QStringView digits, QStringView trimmedText);

// The check of the text in the box.
Checks::Outcome check(QStringView text);

} // namespace CreditCard
