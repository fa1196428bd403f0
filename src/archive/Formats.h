#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <optional>

// Dates as dd/mm/yyyy and amounts with a decimal comma, whatever the system's regional settings.
namespace Formats {

QString date(const QDate& date);

// A date written as dd/mm/yyyy (day and month may have one digit, the year has four), as stored
// bytes or ASCII text, nothing else around it; nothing when it is not a real day of the calendar.
std::optional<QDate> parseDate(QByteArrayView text);

// An amount with a decimal comma and `decimals` digits after it, no thousands separator.
QString amount(double value, int decimals = 2);

// A number written with a decimal comma; nothing when the text is not one.
std::optional<double> parseAmount(QStringView text);

} // namespace Formats
