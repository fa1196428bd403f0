/*
 * Converts dates and decimal amounts between values and the dd/mm/yyyy and decimal-comma text
 * forms, whatever the system locale. Formatting pads with zeros or swaps the point for a comma.
 * Parsing rejects any text not exactly in those forms.
 */
#include "archive/Formats.h"

#include <QLocale>

namespace Formats {

QString date(const QDate& d) {
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

std::optional<QDate> parseDate(QByteArrayView text) {
    // Read by hand: due-date lists parse four fields of every vehicle in the archive.
    int parts[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int part = 0;
    for (const char c : text) {
        // A third slash or any other character rejects the text, and each part takes at most four
        // digits. For example, "1/2/20245" fails at its fifth year digit.
        if (c == '/' && part < 2) {
            ++part;
        } else if (c >= '0' && c <= '9' && digits[part] < 4) {
            parts[part] = parts[part] * 10 + (c - '0');
            ++digits[part];
        } else {
            return std::nullopt;
        }
    }
    if (part != 2 || digits[0] < 1 || digits[0] > 2 || digits[1] < 1 || digits[1] > 2 || digits[2] != 4)
        return std::nullopt;
    // QDate's validity check rejects days that do not exist, such as 31/02/2024.
    const QDate d(parts[2], parts[1], parts[0]);
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

QString amount(double value, int decimals) {
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

std::optional<double> parseAmount(QStringView text) {
    QString plain = text.trimmed().toString();
    // A point is refused so that "1.000" cannot be read as 1; only the comma marks decimals.
    if (plain.contains(QLatin1Char('.')))
        return std::nullopt;
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace Formats
