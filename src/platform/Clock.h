#pragma once

#include <QDateTime>
#include <functional>

// Today's date and the time of day. Tests replace the source to get fixed values.
namespace Clock {

QDateTime now();
QDate today();

// An empty function restores the system clock.
void setSource(std::function<QDateTime()> source);

} // namespace Clock
