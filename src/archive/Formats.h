#pragma once

#include <QDate>
#include <QString>
#include <optional>

// Dates as dd/mm/yyyy and amounts with a decimal comma, whatever the system's regional settings.
namespace Formats {

QString date(const QDate& date);

// An amount with a decimal comma and `decimals` digits after it, no thousands separator.
QString amount(double value, int decimals = 2);

// A number written with a decimal comma; nothing when the text is not one.
std::optional<double> parseAmount(QStringView text);

} // namespace Formats
