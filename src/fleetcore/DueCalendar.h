#pragma once

#include "archive/OutputFile.h"
#include "fleetcore/DueDates.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

// The due dates as an iCalendar file that calendar programs and phones import: one all-day event
// per due date with a reminder a week before. Every event's identifier comes from the vehicle's
// record position, the kind and the date, so importing a newer file updates the events of an older
// one instead of adding them twice.
namespace DueCalendar {

// How every calendar file begins: a file named for the calendar that begins otherwise is not replaced.
inline constexpr OutputFile::Kind fileKind{"un calendario", "BEGIN:VCALENDAR"};

// How many days before the date the reminder goes off.
inline constexpr int reminderDays = 7;

// The event identifier of an entry.
QString uid(const DueDates::Entry& entry);

// The calendar of `entries` (entries without a real date are left out), stamped with `stamp`.
QByteArray build(const std::vector<DueDates::Entry>& entries, const QDateTime& stamp);

// Writes the calendar, stamped with the clock's time, through a temporary copy: a failure leaves an
// older file as it was. Throws StorageError.
void write(const std::vector<DueDates::Entry>& entries, const QString& path);

} // namespace DueCalendar
