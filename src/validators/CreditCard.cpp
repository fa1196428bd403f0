/*
 * Checks a payment-card number. The digits among the first characters are collected and tested
 * with the Luhn rule and for a leading 3 to 6, and a number that passes is named by its leading
 * characters. check turns each case into an outcome with its Italian message, and an empty trimmed
 * text is its only warning.
 */
#include "validators/CreditCard.h"

#include "archive/TextRules.h"

#include <algorithm>

namespace CreditCard {

// Characters past judgedCharacters are dropped before filtering, so blanks among the first 20 use
// up room that digits could have had.
QString digitString(QStringView text) {
    QString digits;
    for (const QChar c : text.first(std::min<qsizetype>(text.size(), judgedCharacters)))
        if (c >= u'0' && c <= u'9')
            digits += c;
    return digits;
}

bool luhnPasses(QStringView digits) {
    const qsizetype n = digits.size();
    if (n == 0)
        return false;
    // From the digit left of the check digit leftwards, every second digit is doubled.
    int sum = 0;
    bool doubled = true;
    // Example: for "59" only the 5 is looked at. Doubled it is 10, less 9 it gives 1, so the
    // expected check digit is (10 - 1) % 10 = 9 and "59" passes.
    for (qsizetype i = n - 2; i >= 0; --i, doubled = !doubled) {
        int value = digits[i].unicode() - u'0';
        if (doubled) {
            value *= 2;
            if (value >= 10)
                value -= 9;
        }
        sum += value;
    }
    // The outer % 10 turns a sum that is already a multiple of 10 into the check digit 0 rather
    // than 10.
    const int expected = (10 - sum % 10) % 10;
    return digits[n - 1].unicode() - u'0' == expected;
}

QString typeName(QStringView digits, QStringView trimmedText) {
    if (digits.isEmpty())
        return {};
    switch (digits[0].unicode()) {
    case u'3': {
        const QStringView prefix = trimmedText.first(std::min<qsizetype>(trimmedText.size(), 2));
        auto among = [prefix](std::initializer_list<QStringView> prefixes) {
            return std::find(prefixes.begin(), prefixes.end(), prefix) != prefixes.end();
        };
        if (among({u"30", u"36", u"38"}))
            return QStringLiteral("Diner's Club / Carte Blanche");
        if (among({u"34", u"37"}))
            return QStringLiteral("American Express");
        if (among({u"31", u"33", u"35"}))
            return QStringLiteral("JCB");
        return {};
    }
    case u'4':
        return QStringLiteral("Visa");
    case u'5':
        return QStringLiteral("MasterCard");
    case u'6':
        return QStringLiteral("Discover");
    default:
        return {};
    }
}

Checks::Outcome check(QStringView text) {
    const QString trimmed = TextRules::trim(text);
    if (trimmed.isEmpty())
        return {
            Checks::Verdict::EmptyWarning,
            {},
            QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il pulsante "
                           "di controllo.")};
    const QString digits = digitString(text);
    const bool known = !digits.isEmpty() && digits[0] >= u'3' && digits[0] <= u'6';
    // A digit string that passes Luhn but begins with 0 to 2 or 7 to 9 is reported as wrong, with
    // the same message as a failed check digit.
    if (!luhnPasses(digits) || !known)
        return {
            Checks::Verdict::Wrong,
            {},
            QString(QStringLiteral("Attenzione: il numero digitato risulta ERRATO!") + Checks::lineBreak +
                    QStringLiteral("Non è quindi possibile fornire informazioni relative al tipo di carta di "
                                   "credito."))};
    const QString valid = QString(QStringLiteral("Il numero di carta di credito ") + trimmed +
                                  QStringLiteral(" risulta valido."));
    const QString type = typeName(digits, trimmed);
    // An empty type, meaning a leading 3 with none of its prefixes, still gives Valid. The outcome
    // then has an empty detail and a second line saying the type is unknown.
    if (type.isEmpty())
        return {Checks::Verdict::Valid,
                {},
                QString(valid + Checks::lineBreak +
                        QStringLiteral("Non è stato possibile determinare il tipo di carta di credito."))};
    return {
        Checks::Verdict::Valid, type,
        QString(valid + Checks::lineBreak + QStringLiteral("La carta di credito è del tipo ") + type + u'.')};
}

} // namespace CreditCard
