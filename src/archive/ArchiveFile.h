#pragma once

#include "archive/Layout.h"

#include <QFile>
#include <QString>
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
    QString path() const { return m_file.fileName(); }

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
    // position. A lock beside the archive makes count-and-write atomic among copies of the program
    // sharing the folder, so two appends never land on the same position.
    qint64 append(const Record& buffer);

    // Visits every whole record in file order, many records at a time, without copying them:
    // `visit(records, firstPosition, n)` gets n consecutive records starting at firstPosition.
    using ChunkVisitor = std::function<void(const char* records, qint64 firstPosition, qint64 n)>;
    void scan(const ChunkVisitor& visit);

    // Visits every whole record: `visit(const char* record, qint64 position)`.
    template <class Visit> void forEachRecord(Visit&& visit) {
        const qint64 size = m_layout->recordSize;
        scan([&](const char* records, qint64 first, qint64 n) {
            for (qint64 i = 0; i < n; ++i)
                visit(records + i * size, first + i);
        });
    }

    // The full path of an archive in `folder` (the program folder when empty).
    static QString pathOf(const Layout& layout, const QString& folder = {});

private:
    [[noreturn]] void fail(const char* what) const;
    void writeRecordAt(qint64 pos, const Record& buffer);

    const Layout* m_layout;
    QFile m_file;
    qint64 m_position = 0;
};
