#pragma once

#include "archive/ArchiveFile.h"
#include "archive/RecordFilter.h"
#include "archive/StorageError.h"
#include "archive/SummaryLine.h"

#include <QStringList>
#include <QStringView>
#include <algorithm>

// The two scans of every list window: gathering the lines of the records it lists, and finding the
// records behind a chosen line. Both read the whole archive in file order and throw StorageError on
// any failure; whatever was done before the failure stays done.
namespace SummaryScan {

inline void checkLayouts(const ArchiveFile& file, const SummaryLine& line) {
    if (&file.layout() != &line.layout())
        throw StorageError(std::string("summary line of ") + line.layout().fileName + " used on " +
                           file.layout().fileName);
}

// Calls `visit(const char* record, qint64 position)` for every record, with the fields of `line`
// already on their way into the processor's cache.
template <class Visit> void forEachRecordAhead(ArchiveFile& file, const SummaryLine& line, Visit&& visit) {
    checkLayouts(file, line);
    constexpr qint64 ahead = 4;
    const qint64 size = file.layout().recordSize;
    file.scan([&](const char* records, qint64 first, qint64 n) {
        for (qint64 i = 0; i < std::min(ahead, n); ++i)
            line.prefetch(records + i * size);
        for (qint64 i = 0; i < n; ++i) {
            if (i + ahead < n)
                line.prefetch(records + (i + ahead) * size);
            visit(records + i * size, first + i);
        }
    });
}

// Appends to `into` the line of every record for which `accept(const char* record)` is true.
template <class Accept>
void collect(ArchiveFile& file, const SummaryLine& line, QStringList& into, Accept&& accept) {
    forEachRecordAhead(file, line, [&](const char* record, qint64) {
        if (accept(record))
            into.append(line.build(record));
    });
}

// Appends to `into` the line of every record that satisfies every key of `filter`.
inline void collect(ArchiveFile& file, const RecordFilter& filter, const SummaryLine& line,
                    QStringList& into) {
    checkLayouts(file, line);
    // With no key in use every record is listed: read ahead for the line's fields instead.
    if (filter.size() == 0)
        collect(file, line, into, [](const char*) { return true; });
    else
        filter.forEachMatch(file, [&](const char* record, qint64) { into.append(line.build(record)); });
}

// Calls `visit(const char* record, qint64 position)` for every record whose line is the same as
// `chosen` (SummaryLine::same). Lines of different records can be identical; the scan goes on to the
// end, so a window that shows each record in turn is left showing the last of them.
template <class Visit>
void forEachWithLine(ArchiveFile& file, const SummaryLine& line, QStringView chosen, Visit&& visit) {
    forEachRecordAhead(file, line, [&](const char* record, qint64 position) {
        if (SummaryLine::same(line.build(record), chosen))
            visit(record, position);
    });
}

} // namespace SummaryScan
