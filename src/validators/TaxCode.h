#pragma once

#include "validators/CheckOutcome.h"

#include <QStringView>
#include <optional>

// The codice fiscale check. Only the control character is tested: the kinds of the other positions,
// the month letter, the day and the place code are not, so a namesake's code with letters in place of
// digits passes as long as its last letter matches.
namespace TaxCode {

inline constexpr int length = 16;

// The control letter for the first 15 characters of an upper-case code; none when one of them lies
// outside "0" to "Z" in code order, where the weight tables have no entry.
std::optional<QChar> controlCharacter(QStringView first15);

// The check of the text in the box (upper-cased here, not trimmed).
Checks::Outcome check(QStringView text);

} // namespace TaxCode
