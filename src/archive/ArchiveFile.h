#pragma once

#include "archive/Layout.h"
#include "archive/MappedRead.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstring>
#include <functional>

class Record;

// One archive opened for one command: constructed at the start of the command, destroyed (closed)
// at its end, on every path. Every failure throws StorageError for the command's guard to report.
class ArchiveFile {
public:
    enum class Access {
        ReadWrite, // what every window command uses: a missing archive is created empty
        ReadOnly,  // for inspection tools: nothing is created, a missing archive is an error
    };

    // Opens the archive in `folder` (the program folder when empty).
    explicit ArchiveFile(const Layout& layout, const QString& folder = {}, Access access = Access::ReadWrite);
    ~ArchiveFile();

    ArchiveFile(const ArchiveFile&) = delete;
    ArchiveFile& operator=(const ArchiveFile&) = delete;

    const Layout& layout() const { return *m_layout; }
    QString path() const { return m_path; }

    // Whole records in the file; a trailing fragment does not count.
    qint64 count() const;
    // Bytes after the last whole record.
    qint64 trailingBytes() const;

    // The position after the last read or write (what the window shows as the record's position).
    qint64 position() const { return m_position; }

    // Reads the record at 1-based position `pos` into `buffer`.
    void readAt(qint64 pos, Record& buffer);

    // Overwrites the record at `pos` (1 to count) with one write, flushed to disk before returning.
    void writeAt(qint64 pos, const Record& buffer);

    // Writes `buffer` after the last whole record (over any trailing fragment) and returns its
    // position. The archive's lock makes count-and-write atomic among copies of the program sharing
    // the folder, so two appends never land on the same position.
    qint64 append(const Record& buffer);

    // Runs `work` while no other copy of the program, nor another open of this archive in this one,
    // writes a record of it: the lock that appends and updates take around their count and write.
    // Read-only, the lock is shared (many readers at once, for example a backup copying the file
    // with no record half-written); read-write, it is exclusive. While another holder keeps it, the
    // wait is told to the thread's FileLock::WaitScope; after FileLock::waitLimitMs it throws
    // StorageError. Appending to this archive from inside `work` on the same thread does not wait.
    // When another program has put a new file at the archive's name meanwhile (a restore renames the
    // backup's copy over it), the archive is opened again and `work` runs on the file now at the name,
    // so nothing is written into a file that no one will read again.
    void whileLocked(const std::function<void()>& work);

    // Visits every whole record in file order, many records at a time, without copying them:
    // `visit(records, firstPosition, n)` gets n consecutive records starting at firstPosition.
    // When the file shrinks or fails under the scan, the records after the failure read as zeros
    // and the scan then throws StorageError: a visitor that only gathers results needs no care (the
    // command fails and drops them); one that acts on each record as it goes uses forEachRecord or
    // copyRecord.
    using ChunkVisitor = std::function<void(const char* records, qint64 firstPosition, qint64 n)>;
    void scan(const ChunkVisitor& visit);

    // Within a scan: throws StorageError when `record` is not whole in the file (cut short under the
    // scan) or a page read so far has failed. Reading the record's last byte is enough for a file
    // cut short, which loses a record's end first; a page failing inside the file is caught at the
    // latest by the next record's check. The bytes may still turn to zeros after the check: only a
    // visitor that gathers may read them in place.
    void checkRecord(const char* record) const {
        static_cast<void>(*static_cast<const volatile char*>(record + m_layout->recordSize - 1));
        if (MappedRead::failed())
            failChanged();
    }

    // Within a scan: copies `record` into `into` and returns the copy, or throws StorageError when a
    // page read so far has failed. Checked after the copy, not before: a file cut short while the
    // caller works on the record cannot change what it was given.
    const char* copyRecord(const char* record, QByteArray& into) const {
        into.resize(m_layout->recordSize);
        std::memcpy(into.data(), record, static_cast<std::size_t>(m_layout->recordSize));
        if (MappedRead::failed())
            failChanged();
        return into.constData();
    }

    // Visits every whole record: `visit(const char* record, qint64 position)` gets a checked copy
    // (copyRecord), so a visitor that prints or shows each record as it goes never acts on one that
    // is not the file's, even when the file is cut short during the visit.
    template <class Visit> void forEachRecord(Visit&& visit) {
        const qint64 size = m_layout->recordSize;
        QByteArray copy;
        scan([&](const char* records, qint64 first, qint64 n) {
            for (qint64 i = 0; i < n; ++i)
                visit(copyRecord(records + i * size, copy), first + i);
        });
    }

    // The same visit in place, without the copy, for a visitor that only gathers (its result is
    // dropped when the scan throws): each record is checked before the visit (checkRecord).
    template <class Visit> void forEachRecordInPlace(Visit&& visit) {
        const qint64 size = m_layout->recordSize;
        scan([&](const char* records, qint64 first, qint64 n) {
            for (qint64 i = 0; i < n; ++i) {
                checkRecord(records + i * size);
                visit(records + i * size, first + i);
            }
        });
    }

    // The full path of an archive in `folder` (the program folder when empty).
    static QString pathOf(const Layout& layout, const QString& folder = {});

private:
    [[noreturn]] void fail(const QString& what) const;
    [[noreturn]] void failChanged() const;
    void open();
    void writeRecordAt(qint64 pos, const Record& buffer);
    void checkPosition(qint64 pos) const;

    const Layout* m_layout;
    QString m_path;
    Access m_access;
    QFile m_file;
    qint64 m_position = 0;
    int m_lockDepth = 0; // whileLocked calls under way on this object
};
