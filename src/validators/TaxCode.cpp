#include "validators/TaxCode.h"

#include "archive/TextRules.h"

#include <array>

namespace {

// Weights of the 43 characters "0" to "Z" in code order. The seven signs between "9" and "A" weigh 0
// in both tables, as the rule's tables are indexed over the whole run.
constexpr char16_t first = u'0';
constexpr char16_t last = u'Z';

constexpr std::array<int, 43> oddWeights = {1,  0,  5,  7,  9, 13, 15, 17, 19, 21, // 0-9
                                            0,  0,  0,  0,  0, 0,  0,              // : ; < = > ? @
                                            1,  0,  5,  7,  9, 13, 15, 17, 19, 21, 2,
                                            4,  18, 20, 11, 3, 6,  8,  12, 14, 16, 10, // A-V
                                            22, 25, 24, 23};                           // W-Z

constexpr std::array<int, 43> evenWeights = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9, // 0-9
                                             0,  0,  0,  0,  0,  0,  0,             // : ; < = > ? @
                                             0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                             11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, // A-V
                                             22, 23, 24, 25};                            // W-Z

} // namespace

namespace TaxCode {

std::optional<QChar> controlCharacter(QStringView first15) {
    int sum = 0;
    for (qsizetype i = 0; i < first15.size(); ++i) {
        const char16_t c = first15[i].unicode();
        if (c < first || c > last)
            return std::nullopt;
        // Positions count from 1, so index 0 is an odd position.
        sum += (i % 2 == 0 ? oddWeights : evenWeights)[c - first];
    }
    return QChar(u'A' + sum % 26);
}

Checks::Outcome check(QStringView text) {
    const QString code = TextRules::upper(text);
    if (code.size() != length)
        return {Checks::Verdict::LengthWarning,
                {},
                QStringLiteral(
                    "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.")};
    const std::optional<QChar> expected = controlCharacter(QStringView(code).first(length - 1));
    if (expected && *expected == code.back())
        return {Checks::Verdict::Valid, {}, QStringLiteral("Il codice fiscale digitato è VALIDO.")};
    return {Checks::Verdict::Wrong, {}, QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.")};
}

} // namespace TaxCode
