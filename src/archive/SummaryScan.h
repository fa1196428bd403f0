#pragma once

#include "archive/ArchiveFile.h"
#include "archive/RecordFilter.h"
#include "archive/StorageError.h"
#include "archive/SummaryLine.h"

#include <QStringList>
#include <QStringView>

// The two scans of every list window: gathering the lines of the records it lists, and finding the
// records behind a chosen line. Both read the whole archive in file order and throw StorageError on
// any failure; whatever was done before the failure stays done.
namespace SummaryScan {

inline void checkLayouts(const ArchiveFile& file, const SummaryLine& line) {
    if (&file.layout() != &line.layout())
        throw StorageError(std::string("summary line of ") + line.layout().fileName + " used on " +
                           file.layout().fileName);
}

// Appends to `into` the line of every record for which `accept(const char* record)` is true.
template <class Accept>
void collect(ArchiveFile& file, const SummaryLine& line, QStringList& into, Accept&& accept) {
    checkLayouts(file, line);
    file.forEachRecord([&](const char* record, qint64) {
        if (accept(record))
            into.append(line.build(record));
    });
}

// Appends to `into` the line of every record that satisfies every key of `filter`.
inline void collect(ArchiveFile& file, const RecordFilter& filter, const SummaryLine& line,
                    QStringList& into) {
    checkLayouts(file, line);
    filter.forEachMatch(file, [&](const char* record, qint64) { into.append(line.build(record)); });
}

// Calls `visit(const char* record, qint64 position)` for every record whose line is the same as
// `chosen` (SummaryLine::same). Lines of different records can be identical; the scan goes on to the
// end, so a window that shows each record in turn is left showing the last of them.
template <class Visit>
void forEachWithLine(ArchiveFile& file, const SummaryLine& line, QStringView chosen, Visit&& visit) {
    checkLayouts(file, line);
    file.forEachRecord([&](const char* record, qint64 position) {
        if (SummaryLine::same(line.build(record), chosen))
            visit(record, position);
    });
}

} // namespace SummaryScan
