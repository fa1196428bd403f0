#include "archive/ArchiveFile.h"

#include "archive/DiskSync.h"
#include "archive/FileLock.h"
#include "archive/MappedRead.h"
#include "archive/Record.h"
#include "archive/RegularFile.h"
#include "archive/StorageError.h"
#include "platform/ProgramFolder.h"

#include <algorithm>

namespace {

// Scans map or read this much at a time: large enough that the per-call cost vanishes, small enough
// to stay within a 32-bit address space.
constexpr qint64 scanWindowBytes = 64 * 1024 * 1024;

} // namespace

QString ArchiveFile::pathOf(const Layout& layout, const QString& folder) {
    return ProgramFolder::file(QLatin1StringView(layout.fileName), folder);
}

ArchiveFile::ArchiveFile(const Layout& layout, const QString& folder, Access access)
    : m_layout(&layout)
    , m_path(pathOf(layout, folder))
    , m_access(access)
    , m_file(m_path) {
    open();
}

void ArchiveFile::open() {
    if (m_access == Access::ReadOnly) {
        const QString why = RegularFile::open(m_file, QIODevice::ReadOnly);
        if (!why.isEmpty())
            fail(QStringLiteral("impossibile aprire l'archivio %1: %2").arg(m_path, why));
        return;
    }
    // Unbuffered: a record goes to the system in exactly one write call.
    const auto mode = QIODevice::ReadWrite | QIODevice::Unbuffered;
    // An archive that exists but cannot be opened is reported, never replaced by an empty one: that
    // would throw away every record of a file that is only locked or read-only for now.
    bool missing = false;
    QString why = RegularFile::open(m_file, mode, RegularFile::Create::No, &missing);
    if (why.isEmpty())
        return;
    if (!missing)
        fail(QStringLiteral("impossibile aprire l'archivio %1: %2").arg(m_path, why));
    why = RegularFile::open(m_file, mode, RegularFile::Create::New);
    // Another copy of the program may have created it in between: then it is opened as it is.
    if (!why.isEmpty() && !RegularFile::open(m_file, mode).isEmpty())
        fail(QStringLiteral("impossibile creare l'archivio %1: %2").arg(m_path, why));
}

ArchiveFile::~ArchiveFile() {
    m_file.close();
}

void ArchiveFile::fail(const QString& what) const {
    throw StorageError(what);
}

void ArchiveFile::failChanged() const {
    fail(QStringLiteral(
             "l'archivio %1 è stato accorciato, sostituito o non si può più leggere durante la lettura")
             .arg(m_path));
}

qint64 ArchiveFile::count() const {
    return m_file.size() / m_layout->recordSize;
}

qint64 ArchiveFile::trailingBytes() const {
    return m_file.size() % m_layout->recordSize;
}

void ArchiveFile::checkPosition(qint64 pos) const {
    if (pos < 1 || pos > count())
        fail(QStringLiteral("nessun record in posizione %1 di %2").arg(pos).arg(m_path));
}

void ArchiveFile::readAt(qint64 pos, Record& buffer) {
    if (&buffer.layout() != m_layout)
        throw StorageError(QStringLiteral("buffer di un altro archivio per %1").arg(m_path));
    checkPosition(pos);
    const qint64 size = m_layout->recordSize;
    if (!m_file.seek((pos - 1) * size) || m_file.read(buffer.data(), size) != size)
        fail(QStringLiteral("impossibile leggere l'archivio %1: %2").arg(m_path, m_file.errorString()));
    m_position = pos;
}

void ArchiveFile::writeRecordAt(qint64 pos, const Record& buffer) {
    if (&buffer.layout() != m_layout)
        throw StorageError(QStringLiteral("buffer di un altro archivio per %1").arg(m_path));
    const qint64 size = m_layout->recordSize;
    if (!m_file.seek((pos - 1) * size) || m_file.write(buffer.data(), size) != size)
        fail(QStringLiteral("impossibile scrivere nell'archivio %1: %2").arg(m_path, m_file.errorString()));
    // Success is reported only once the record is on the disk, not in a cache that a power cut or a
    // pulled USB stick would lose.
    if (!DiskSync::file(m_file))
        fail(QStringLiteral("impossibile salvare su disco l'archivio %1: %2")
                 .arg(m_path, m_file.errorString()));
    m_position = pos;
}

void ArchiveFile::whileLocked(const std::function<void()>& work) {
    const auto mode = m_access == Access::ReadOnly ? FileLock::Mode::Shared : FileLock::Mode::Exclusive;
    struct Depth {
        int& depth;
        explicit Depth(int& d)
            : depth(d) {
            ++depth;
        }
        ~Depth() { --depth; }
    };
    // Inside a call already under way the file is the one that call checked, and closing it would
    // drop the lock that call holds.
    if (m_lockDepth > 0) {
        const Depth inner(m_lockDepth);
        FileLock::hold(m_file, mode, work);
        return;
    }
    // The lock is taken on the open file; only once it is held can a replacement no longer happen
    // unseen, since whoever replaces an archive holds its lock while it does.
    for (int attempt = 1;; ++attempt) {
        bool replaced = false;
        {
            const Depth outer(m_lockDepth);
            FileLock::hold(m_file, mode, [&] {
                replaced = !RegularFile::isAt(m_file, m_path);
                if (!replaced)
                    work();
            });
        }
        if (!replaced)
            return;
        if (attempt == 3)
            fail(QStringLiteral("l'archivio %1 continua a essere sostituito da un altro programma")
                     .arg(m_path));
        m_file.close();
        m_file.setFileName(m_path);
        open();
    }
}

void ArchiveFile::writeAt(qint64 pos, const Record& buffer) {
    // Under the lock too, so that a copy made while it is held never holds a record half-updated.
    whileLocked([&] {
        checkPosition(pos);
        writeRecordAt(pos, buffer);
    });
}

qint64 ArchiveFile::append(const Record& buffer) {
    qint64 pos = 0;
    whileLocked([&] {
        pos = count() + 1;
        writeRecordAt(pos, buffer);
    });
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
#ifdef Q_OS_UNIX
        // Mapping shares the page cache instead of copying the file. A page that vanishes or fails
        // meanwhile fails this command, not the program (MappedRead). Elsewhere, and where a file
        // system cannot map, large reads do the same job.
        if (uchar* mapped = m_file.map(first * size, bytes, QFileDevice::MapPrivateOption)) {
            struct Unmap {
                QFile& file;
                uchar* at;
                ~Unmap() { file.unmap(at); }
            } unmap{m_file, mapped};
            const char* records = reinterpret_cast<const char*>(mapped);
            if (!MappedRead::guarded(mapped, static_cast<std::size_t>(bytes),
                                     [&] { visit(records, first + 1, n); }))
                failChanged();
            m_position = first + n;
            continue;
        }
#endif
        fallback.resize(bytes);
        if (!m_file.seek(first * size))
            fail(QStringLiteral("impossibile leggere l'archivio %1: %2").arg(m_path, m_file.errorString()));
        const qint64 got = m_file.read(fallback.data(), bytes);
        if (got < 0)
            fail(QStringLiteral("impossibile leggere l'archivio %1: %2").arg(m_path, m_file.errorString()));
        if (got != bytes)
            failChanged();
        visit(fallback.constData(), first + 1, n);
        m_position = first + n;
    }
}
