#include "archive/ArchiveFile.h"

#include "archive/Record.h"
#include "archive/StorageError.h"
#include "platform/ProgramFolder.h"

#include <QFileInfo>
#include <QLockFile>

#include <algorithm>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Scans map or read this much at a time: large enough that the per-call cost vanishes, small enough
// to stay within a 32-bit address space.
constexpr qint64 scanWindowBytes = 64 * 1024 * 1024;

// An append waits this long for another copy of the program to finish its own append.
constexpr int appendLockWaitMs = 10000;

bool syncToDisk(QFile& file) {
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

} // namespace

QString ArchiveFile::pathOf(const Layout& layout, const QString& folder) {
    return ProgramFolder::file(QLatin1StringView(layout.fileName), folder);
}

ArchiveFile::ArchiveFile(const Layout& layout, const QString& folder, Access access)
    : m_layout(&layout)
    , m_file(pathOf(layout, folder)) {
    if (access == Access::ReadOnly) {
        if (!m_file.open(QIODevice::ReadOnly | QIODevice::ExistingOnly))
            fail("cannot open");
        return;
    }
    // Unbuffered: a record goes to the system in exactly one write call.
    const auto mode = QIODevice::ReadWrite | QIODevice::Unbuffered;
    if (QFileInfo::exists(m_file.fileName())) {
        // An archive that exists but cannot be opened is reported, never replaced by an empty one:
        // that would throw away every record of a file that is only locked or read-only for now.
        if (!m_file.open(mode | QIODevice::ExistingOnly))
            fail("cannot open");
    } else if (!m_file.open(mode | QIODevice::NewOnly)) {
        fail("cannot create");
    }
}

ArchiveFile::~ArchiveFile() {
    m_file.close();
}

void ArchiveFile::fail(const char* what) const {
    throw StorageError(std::string(what) + ": " + m_file.fileName().toStdString() + ": " +
                       m_file.errorString().toStdString());
}

qint64 ArchiveFile::count() const {
    return m_file.size() / m_layout->recordSize;
}

qint64 ArchiveFile::trailingBytes() const {
    return m_file.size() % m_layout->recordSize;
}

void ArchiveFile::readAt(qint64 pos, Record& buffer) {
    if (&buffer.layout() != m_layout)
        throw StorageError("record buffer of another archive");
    if (pos < 1 || pos > count())
        throw StorageError("no record at position " + std::to_string(pos) + " of " + m_layout->fileName);
    const qint64 size = m_layout->recordSize;
    if (!m_file.seek((pos - 1) * size))
        fail("cannot seek");
    if (m_file.read(buffer.data(), size) != size)
        fail("cannot read");
    m_position = pos;
}

void ArchiveFile::writeRecordAt(qint64 pos, const Record& buffer) {
    if (&buffer.layout() != m_layout)
        throw StorageError("record buffer of another archive");
    const qint64 size = m_layout->recordSize;
    if (!m_file.seek((pos - 1) * size))
        fail("cannot seek");
    if (m_file.write(buffer.data(), size) != size)
        fail("cannot write");
    // Success is reported only once the record is on the disk, not in a cache that a power cut or a
    // pulled USB stick would lose.
    if (!syncToDisk(m_file))
        fail("cannot flush");
    m_position = pos;
}

void ArchiveFile::writeAt(qint64 pos, const Record& buffer) {
    if (pos < 1 || pos > count())
        throw StorageError("no record at position " + std::to_string(pos) + " of " + m_layout->fileName);
    writeRecordAt(pos, buffer);
}

qint64 ArchiveFile::append(const Record& buffer) {
    QLockFile lock(m_file.fileName() + QStringLiteral(".lock"));
    if (!lock.tryLock(appendLockWaitMs))
        throw StorageError("cannot lock " + m_file.fileName().toStdString() + " for appending");
    const qint64 pos = count() + 1;
    writeRecordAt(pos, buffer);
    return pos;
}

void ArchiveFile::scan(const ChunkVisitor& visit) {
    const qint64 size = m_layout->recordSize;
    const qint64 total = count();
    const qint64 perWindow = std::max<qint64>(1, scanWindowBytes / size);
    QByteArray fallback;
    for (qint64 first = 0; first < total; first += perWindow) {
        const qint64 n = std::min(perWindow, total - first);
        const qint64 bytes = n * size;
        // Mapping shares the page cache instead of copying the file; where a file system cannot map,
        // large reads do the same job.
        if (uchar* mapped = m_file.map(first * size, bytes, QFileDevice::MapPrivateOption)) {
            visit(reinterpret_cast<const char*>(mapped), first + 1, n);
            m_file.unmap(mapped);
        } else {
            fallback.resize(bytes);
            if (!m_file.seek(first * size) || m_file.read(fallback.data(), bytes) != bytes)
                fail("cannot read");
            visit(fallback.constData(), first + 1, n);
        }
        m_position = first + n;
    }
}
