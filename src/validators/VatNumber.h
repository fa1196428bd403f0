#pragma once

#include "validators/CheckOutcome.h"

#include <QStringView>

// The partita IVA check: eleven digits, the last one a check digit; positions 8 to 10 name the VAT
// office that issued the number.
namespace VatNumber {

inline constexpr int length = 11;

// Whether all eleven characters are digits and the last one is the check digit of the others.
bool checkDigitMatches(QStringView number);

// The office of a three-character code, compared as text; empty for a code the table lacks.
QString officeName(QStringView code);

// The check of the text in the box.
Checks::Outcome check(QStringView text);

} // namespace VatNumber
