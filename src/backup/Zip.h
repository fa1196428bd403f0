#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

struct zip;

// A thin owner of the zip library's archive handle. Failures throw ZipFailure with the library's or
// the system's reason; callers turn it into their own message.
class ZipFailure : public std::runtime_error {
public:
    explicit ZipFailure(const QString& reason)
        : std::runtime_error(reason.toStdString())
        , m_reason(reason) {}
    const QString& reason() const { return m_reason; }

private:
    QString m_reason;
};

// Where an entry's bytes come from while the zip is written. Sources are read in the order the
// entries were added, one at a time, between open() and close(); they may throw ZipFailure.
class ZipSource {
public:
    virtual ~ZipSource() = default;
    virtual void open() = 0;
    // Up to `max` bytes into `buffer`; 0 at the end.
    virtual qint64 read(char* buffer, qint64 max) = 0;
    virtual void close() = 0;
    // A size known in advance (-1 when unknown): it lets the zip keep its plain, non-64-bit headers.
    virtual qint64 expectedSize() const { return -1; }
};

// An entry whose bytes are made when the library reaches it, after every entry added before it was
// read: a manifest of those entries, say.
class BytesSource : public ZipSource {
public:
    explicit BytesSource(std::function<QByteArray()> make)
        : m_make(std::move(make)) {}
    void open() override;
    qint64 read(char* buffer, qint64 max) override;
    void close() override {}

private:
    std::function<QByteArray()> m_make;
    QByteArray m_bytes;
    qint64 m_offset = 0;
};

class ZipWriter {
public:
    // Prepares a new zip at `path`; nothing is written before close().
    explicit ZipWriter(const QString& path);
    ~ZipWriter();

    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // An entry named `name` (UTF-8, flagged as such), deflated at level 1 or stored as it is.
    void add(const QString& name, std::unique_ptr<ZipSource> source, bool deflate, const QDateTime& modified);

    // Reads every source and writes the zip. The library writes into a temporary file beside `path`
    // and renames it only when complete; on failure nothing is left behind.
    void close();

private:
    zip* m_zip = nullptr;
    QString m_path;
    std::shared_ptr<QString> m_sourceError; // a source's own reason, clearer than the library's
};

class ZipReader {
public:
    explicit ZipReader(const QString& path);
    ~ZipReader();

    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    qint64 count() const;
    QString name(qint64 index) const;
    // Hands the entry's bytes to `sink` in chunks; throws on a read error or a CRC mismatch.
    void read(qint64 index, const std::function<void(const char* data, qint64 size)>& sink) const;

private:
    zip* m_zip = nullptr;
};
