/*
 * Computes the MOD 97 remainder of an IBAN and turns it into an outcome. The text is upper-cased,
 * stripped of one "IBAN" prefix and rotated so that its first four characters go to the end. Its
 * letters are then replaced by two-digit numbers before the piecewise remainder is taken.
 */
#include "validators/Iban.h"

#include "archive/TextRules.h"

#include <algorithm>
#include <cstdint>

namespace Iban {

int remainder(QStringView text) {
    QString iban = TextRules::upper(text);
    const qsizetype prefix = iban.indexOf(QLatin1StringView("IBAN"));
    if (prefix >= 0)
        iban.remove(prefix, 4);
    // Example: "IT60X..." becomes "X...IT60". A text shorter than four characters comes out
    // unchanged.
    iban = QString(iban.sliced(std::min<qsizetype>(4, iban.size())) +
                   iban.first(std::min<qsizetype>(4, iban.size())));

    QString digits;
    for (const QChar c : iban) {
        // A is 10 and Z is 35, so each letter adds two digits.
        if (c >= u'A' && c <= u'Z')
            digits += QString::number(c.unicode() - u'A' + 10);
        else
            digits += c;
    }

    // Each step joins the last remainder (at most two digits) with the next piece, so the joined text
    // never exceeds nine digits.
    QString joined;
    int result = 0;
    qsizetype at = 0;
    qsizetype piece = 9;
    while (at < digits.size()) {
        joined += QStringView(digits).sliced(at, std::min(piece, digits.size() - at));
        at += piece;
        std::int32_t value = 0;
        for (const QChar c : joined) {
            if (c < u'0' || c > u'9')
                return 0;
            value = value * 10 + (c.unicode() - u'0');
        }
        result = value % 97;
        joined = QString::number(result);
        piece = 9 - joined.size();
    }
    return result;
}

bool remainderIsOne(QStringView text) {
    QString compact = text.toString();
    compact.remove(u' ');
    return remainder(compact) == 1;
}

Checks::Outcome check(QStringView text) {
    const QString iban = TextRules::trim(text);
    // The length test comes first, so a 27-character text with inner blanks passes it and loses
    // the blanks only before the remainder is taken.
    if (iban.size() != length)
        return {Checks::Verdict::LengthWarning,
                {},
                QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.")};
    if (remainderIsOne(iban))
        return {Checks::Verdict::Valid, {}, QStringLiteral("L'IBAN digitato è VALIDO.")};
    return {Checks::Verdict::Wrong, {}, QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!")};
}

} // namespace Iban
