#pragma once

#include "archive/ArchiveFile.h"
#include "archive/Cp1252.h"
#include "archive/RecordFilter.h"
#include "archive/StorageError.h"
#include "archive/SummaryLine.h"
#include "archive/SummaryLines.h"

#include <QByteArray>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <type_traits>
#include <utility>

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

inline void appendLine(const SummaryLine& line, const char* record, QStringList& into) {
    into.append(line.build(record));
}

inline void appendLine(const SummaryLine& line, const char* record, SummaryLines& into) {
    line.appendTo(record, into);
}

// Appends to `into` (a SummaryLines, or a QStringList of the decoded lines) the line of every record
// for which `accept(const char* record)` is true.
template <class Lines, class Accept>
void collect(ArchiveFile& file, const SummaryLine& line, Lines& into, Accept&& accept) {
    forEachRecordAhead(file, line, [&](const char* record, qint64) {
        if (accept(record))
            appendLine(line, record, into);
    });
}

// Appends to `into` the line of every record that satisfies every key of `filter`.
template <class Lines>
void collect(ArchiveFile& file, const RecordFilter& filter, const SummaryLine& line, Lines& into) {
    checkLayouts(file, line);
    if (filter.size() > 0) {
        filter.forEachMatch(file, [&](const char* record, qint64) { appendLine(line, record, into); });
        return;
    }
    // With no key in use every record is listed: room for all of them up front (a total of a dozen
    // characters is a guess), and reading ahead for the line's fields instead of a key's.
    const qint64 records = file.count();
    if constexpr (std::is_same_v<Lines, SummaryLines>)
        into.reserve(into.size() + records, (into.size() + records) * (line.fixedLength() + 12));
    else
        into.reserve(into.size() + records);
    collect(file, line, into, [](const char*) { return true; });
}

// Runs `gather(SummaryLines&)` and sorts what it gathered, also when it fails (see collectSorted).
template <class Gather> void sorted(SummaryLines& into, Gather&& gather) {
    try {
        gather(into);
    } catch (...) {
        into.sort();
        throw;
    }
    into.sort();
}

template <class Gather> void sorted(QStringList& into, Gather&& gather) {
    SummaryLines lines;
    try {
        sorted(lines, std::forward<Gather>(gather));
    } catch (...) {
        into.append(lines.texts());
        throw;
    }
    into.append(lines.texts());
}

// What collect() gives, in the order of SummaryLines::sort(), for the lists that show their lines
// sorted: a SummaryLines ends up sorted, earlier lines included; a QStringList gets the new lines
// appended, sorted among themselves. When the scan fails, the lines gathered so far are added, sorted,
// before the failure goes on, as the list would show them.
template <class Lines>
void collectSorted(ArchiveFile& file, const RecordFilter& filter, const SummaryLine& line, Lines& into) {
    sorted(into, [&](SummaryLines& lines) { collect(file, filter, line, lines); });
}

template <class Lines, class Accept>
void collectSorted(ArchiveFile& file, const SummaryLine& line, Lines& into, Accept&& accept) {
    sorted(into, [&](SummaryLines& lines) { collect(file, line, lines, accept); });
}

// Calls `visit(const char* record, qint64 position)` for every record whose line is the same as
// `chosen` (SummaryLine::same). Lines of different records can be identical; the scan goes on to the
// end, so a window that shows each record in turn is left showing the last of them.
template <class Visit>
void forEachWithLine(ArchiveFile& file, const SummaryLine& line, QStringView chosen, Visit&& visit) {
    checkLayouts(file, line);
    // Compared as bytes: every byte decodes to one character and back, so equal bytes are equal
    // texts. A chosen text with a character the code page lacks is the line of no record.
    const QByteArray wanted = Cp1252::encode(chosen);
    if (Cp1252::decode(wanted) != chosen)
        return;
    QByteArray built;
    QByteArray copy;
    forEachRecordAhead(file, line, [&](const char* record, qint64 position) {
        line.buildBytes(record, built);
        // A record shown must be the file's, not the zeros of a read that fails while it is shown.
        if (SummaryLine::same(QByteArrayView(built), QByteArrayView(wanted)))
            visit(file.copyRecord(record, copy), position);
    });
}

} // namespace SummaryScan
