#include "backup/Backup.h"

#include "archive/DiskSync.h"
#include "archive/FileLock.h"
#include "archive/StorageError.h"
#include "backup/BackupError.h"
#include "backup/BackupSettings.h"
#include "backup/Sha256.h"
#include "backup/ShopFiles.h"
#include "backup/Zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <cstring>
#include <filesystem>
#include <optional>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace {

constexpr qint64 chunkBytes = 1 << 20;
// No manifest of a real shop comes near this; a bigger one is not ours.
constexpr qint64 manifestLimit = 64 << 20;

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Reports progress only when the shown thousandth changes, so a gigabyte costs a thousand calls, not a
// million.
class Meter {
public:
    Meter(const Backup::Progress& progress, qint64 total)
        : m_progress(progress)
        , m_total(std::max<qint64>(total, 1)) {}

    void step(const QString& step) {
        m_step = step;
        report(true);
    }
    void setTotal(qint64 total) { m_total = std::max<qint64>(total, 1); }
    void add(qint64 bytes) {
        m_done = std::min(m_done + bytes, m_total);
        report(false);
    }

private:
    void report(bool always) {
        const qint64 permille = m_done * 1000 / m_total;
        if (!m_progress || (!always && permille == m_shown))
            return;
        m_shown = permille;
        m_progress(m_step, m_done, m_total);
    }

    const Backup::Progress& m_progress;
    qint64 m_total;
    qint64 m_done = 0;
    qint64 m_shown = -1;
    QString m_step;
};

// Runs `work` while the archives at `paths` are locked as every copy of the program locks them around
// its count-and-write (shared: nobody writes a record meanwhile; exclusive: nobody reads or writes).
void withArchivesLocked(const QStringList& paths, FileLock::Mode mode, const std::function<void()>& work) {
    if (paths.isEmpty()) {
        work();
        return;
    }
    QFile file(paths.front());
    if (!file.open(mode == FileLock::Mode::Shared ? QIODevice::ReadOnly : QIODevice::ReadWrite))
        throw ZipFailure(QStringLiteral("%1: %2").arg(native(file.fileName()), file.errorString()));
    try {
        FileLock::hold(file, mode, [&] { withArchivesLocked(paths.mid(1), mode, work); });
    } catch (const StorageError& e) {
        throw ZipFailure(
            QStringLiteral("L'archivio %1 è occupato da un'altra copia del programma: riprovare fra "
                           "qualche istante (%2).")
                .arg(native(paths.front()), QString::fromStdString(e.what())));
    }
}

// Puts a finished file on the disk and, where the system allows, drops it from the cache so that
// reading it back reads what the medium (a USB stick, say) really holds.
void flushToMedium(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) || !DiskSync::file(file))
        throw ZipFailure(file.errorString());
#if defined(Q_OS_LINUX)
    ::posix_fadvise(file.handle(), 0, 0, POSIX_FADV_DONTNEED);
#endif
}

struct Fingerprint {
    qint64 size = 0;
    QByteArray sha256;
};

// Hashes the first `size` bytes of `file`.
QByteArray hashPrefix(QFile& file, qint64 size, Meter& meter) {
    Sha256 hash;
    QByteArray buffer(chunkBytes, Qt::Uninitialized);
    for (qint64 left = size; left > 0;) {
        const qint64 n = file.read(buffer.data(), std::min<qint64>(left, buffer.size()));
        if (n <= 0)
            throw ZipFailure(QStringLiteral("%1: %2").arg(native(file.fileName()), file.errorString()));
        hash.add(buffer.constData(), n);
        meter.add(n);
        left -= n;
    }
    return hash.hex();
}

// The bytes of an archive as they stand while it is locked: no record is half-written meanwhile.
Fingerprint pin(const QString& path, Meter& meter) {
    Fingerprint pinned;
    withArchivesLocked({path}, FileLock::Mode::Shared, [&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw ZipFailure(QStringLiteral("%1: %2").arg(native(path), file.errorString()));
        pinned.size = file.size();
        pinned.sha256 = hashPrefix(file, pinned.size, meter);
    });
    return pinned;
}

// One shop file going into the zip; records its manifest entry once read to the end.
class FileSource : public ZipSource {
public:
    FileSource(const QString& path, const ShopFiles::File& shopFile, std::optional<Fingerprint> pinned,
               Meter& meter, QList<Manifest::Entry>& entries)
        : m_file(path)
        , m_name(shopFile.name)
        , m_expected(pinned ? pinned->size : shopFile.size)
        , m_pinned(std::move(pinned))
        , m_meter(meter)
        , m_entries(entries) {}

    void open() override {
        if (!m_file.open(QIODevice::ReadOnly))
            throw ZipFailure(QStringLiteral("%1: %2").arg(native(m_file.fileName()), m_file.errorString()));
    }

    qint64 read(char* buffer, qint64 max) override {
        if (m_done)
            return 0;
        // An archive is copied up to the size it had under the lock: records appended since then are
        // not part of this backup.
        const qint64 want = m_pinned ? std::min(max, m_pinned->size - m_size) : max;
        const qint64 n = want > 0 ? m_file.read(buffer, want) : 0;
        if (n < 0)
            throw ZipFailure(QStringLiteral("%1: %2").arg(native(m_file.fileName()), m_file.errorString()));
        if (n == 0) {
            finish();
            return 0;
        }
        m_hash.add(buffer, n);
        m_size += n;
        m_meter.add(n);
        return n;
    }

    void close() override { m_file.close(); }
    qint64 expectedSize() const override { return m_expected; }

private:
    void finish() {
        m_done = true;
        const QByteArray sha = m_hash.hex();
        if (m_pinned && (m_size != m_pinned->size || sha != m_pinned->sha256))
            throw ZipFailure(
                QStringLiteral("L'archivio %1 è stato modificato durante la copia: ripetere la copia "
                               "di sicurezza.")
                    .arg(m_name));
        m_entries.append({m_name, m_size, sha});
    }

    QFile m_file;
    QString m_name;
    qint64 m_expected;
    std::optional<Fingerprint> m_pinned;
    Meter& m_meter;
    QList<Manifest::Entry>& m_entries;
    Sha256 m_hash;
    qint64 m_size = 0;
    bool m_done = false;
};

// Pictures and archives of other programs are compressed already: deflating them again costs time
// and saves nothing.
bool worthDeflating(const QString& name) {
    static const QSet<QString> packed = {
        QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("png"),  QStringLiteral("gif"),
        QStringLiteral("zip"),  QStringLiteral("7z"),   QStringLiteral("rar"),  QStringLiteral("gz"),
        QStringLiteral("docx"), QStringLiteral("xlsx"), QStringLiteral("pptx"), QStringLiteral("odt"),
        QStringLiteral("ods"),  QStringLiteral("mp4"),  QStringLiteral("mov"),  QStringLiteral("heic")};
    return !packed.contains(QFileInfo(name).suffix().toLower());
}

QString uniqueBackupPath(const QDir& folder, const QDateTime& when, const QString& suffix) {
    const QString base = Backup::fileName(when, suffix).chopped(4);
    for (int n = 1;; ++n) {
        const QString name = (n == 1 ? base : base + QStringLiteral("-%1").arg(n)) + QStringLiteral(".zip");
        const QString path = folder.filePath(name);
        if (!QFileInfo::exists(path) && !QFileInfo::exists(path + QStringLiteral(".part")))
            return path;
    }
}

BackupError damaged(const QString& backupPath, const QString& why) {
    return BackupError(
        QStringLiteral("Attenzione: la copia di sicurezza %1 è danneggiata o non è una copia di "
                       "Torvale: %2.")
            .arg(native(backupPath), why));
}

// Checks the backup at `path` completely. `meter` counts the bytes read; with `sizeMeter` its total
// becomes the size of the files the manifest names.
Manifest check(const QString& path, Meter& meter, bool sizeMeter) {
    std::optional<ZipReader> zip;
    try {
        zip.emplace(path);
    } catch (const ZipFailure& failure) {
        throw BackupError(QStringLiteral("Attenzione: impossibile aprire la copia di sicurezza %1.\n\n%2")
                              .arg(native(path), failure.reason()));
    }
    // Names first: a name that could land outside the program folder refuses the whole backup.
    QHash<QString, qint64> indexOf;
    qint64 manifestIndex = -1;
    for (qint64 i = 0; i < zip->count(); ++i) {
        const QString name = zip->name(i);
        if (name == Manifest::entryName() && manifestIndex < 0) {
            manifestIndex = i;
            continue;
        }
        if (!ShopFiles::kindOf(name))
            throw BackupError(
                QStringLiteral("Attenzione: la copia di sicurezza %1 contiene un file dal nome non "
                               "ammesso (\"%2\"): non è stata usata.")
                    .arg(native(path), name));
        if (indexOf.contains(name))
            throw damaged(path, QStringLiteral("il file %1 vi compare due volte").arg(name));
        indexOf.insert(name, i);
    }
    if (manifestIndex < 0)
        throw damaged(path, QStringLiteral("manca l'elenco di controllo %1").arg(Manifest::entryName()));

    QByteArray json;
    try {
        zip->read(manifestIndex, [&](const char* data, qint64 size) {
            if (json.size() + size > manifestLimit)
                throw ZipFailure(QStringLiteral("troppo grande"));
            json.append(data, size);
        });
    } catch (const ZipFailure& failure) {
        throw damaged(path, QStringLiteral("l'elenco di controllo non si legge (%1)").arg(failure.reason()));
    }
    const Manifest manifest = Manifest::fromJson(json, path);

    qint64 total = 0;
    for (const Manifest::Entry& entry : manifest.files) {
        if (!indexOf.contains(entry.name))
            throw damaged(path, QStringLiteral("manca il file %1").arg(entry.name));
        total += entry.size;
    }
    if (indexOf.size() != manifest.files.size())
        throw damaged(path, QStringLiteral("contiene file che l'elenco di controllo non nomina"));
    if (sizeMeter)
        meter.setTotal(total);

    for (const Manifest::Entry& entry : manifest.files) {
        Sha256 hash;
        qint64 size = 0;
        try {
            zip->read(indexOf.value(entry.name), [&](const char* data, qint64 n) {
                size += n;
                if (size > entry.size)
                    throw ZipFailure(QStringLiteral("più lungo del previsto"));
                hash.add(data, n);
                meter.add(n);
            });
        } catch (const ZipFailure& failure) {
            throw damaged(path,
                          QStringLiteral("il file %1 non si legge (%2)").arg(entry.name, failure.reason()));
        }
        if (size != entry.size || hash.hex() != entry.sha256)
            throw damaged(
                path, QStringLiteral("il file %1 non corrisponde all'elenco di controllo").arg(entry.name));
    }
    return manifest;
}

bool sameFiles(const QList<Manifest::Entry>& a, const QList<Manifest::Entry>& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].size != b[i].size || a[i].sha256 != b[i].sha256)
            return false;
    }
    return true;
}

QStringList archivePaths(const QDir& folder) {
    QStringList paths;
    for (const ShopFiles::File& file : ShopFiles::list(folder.path())) {
        if (file.kind == ShopFiles::Kind::Archive)
            paths << folder.filePath(file.name);
    }
    return paths;
}

// What a backup or a restore cut short by a crash or a power cut leaves behind: a half-written zip
// (libzip's own temporary files beside it too) or an unpacked restore. Only what is a day old goes, so
// that the work of another copy of the program under way in the same folder is never touched.
void removeLeftovers(const QDir& folder, const QString& pattern) {
    const QDateTime dayAgo = QDateTime::currentDateTime().addDays(-1);
    for (const QFileInfo& left :
         folder.entryInfoList({pattern}, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (left.lastModified() >= dayAgo || left.isSymLink())
            continue;
        if (left.isDir())
            QDir(left.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(left.absoluteFilePath());
    }
}

} // namespace

namespace Backup {

QString fileName(const QDateTime& when, const QString& suffix) {
    QString name = QStringLiteral("Torvale-copia-") + when.toString(QStringLiteral("yyyy-MM-dd-HHmm"));
    if (!suffix.isEmpty())
        name += QLatin1Char('-') + suffix;
    return name + QStringLiteral(".zip");
}

Created create(const QString& programFolder, const QString& targetFolder, const QDateTime& when,
               const Progress& progress, const QString& suffix) {
    const QDir source(programFolder);
    const QDir target(targetFolder);
    if (targetFolder.isEmpty() || !target.exists())
        throw BackupError(
            QStringLiteral("Attenzione: la cartella %1 non esiste o non è raggiungibile. Se è su una "
                           "chiavetta USB o un disco esterno, collegarlo; altrimenti scegliere un'altra "
                           "cartella.")
                .arg(native(targetFolder)));
    const auto failed = [&](const QString& reason) {
        return BackupError(
            QStringLiteral("Attenzione: non è stato possibile creare la copia di sicurezza nella "
                           "cartella %1.\n\n%2")
                .arg(native(target.absolutePath()), reason));
    };

    const QList<ShopFiles::File> files = ShopFiles::list(programFolder);
    qint64 archiveBytes = 0;
    qint64 allBytes = 0;
    for (const ShopFiles::File& file : files) {
        allBytes += file.size;
        if (file.kind == ShopFiles::Kind::Archive)
            archiveBytes += file.size;
    }
    // Fingerprinting the archives, writing every file, reading every file back.
    Meter meter(progress, archiveBytes + 2 * allBytes);

    removeLeftovers(target, QStringLiteral("Torvale-copia-*.zip.part*"));
    const QString finalPath = uniqueBackupPath(target, when, suffix);
    const QString partPath = finalPath + QStringLiteral(".part");
    QList<Manifest::Entry> written;
    try {
        meter.step(QStringLiteral("Lettura degli archivi"));
        QHash<QString, Fingerprint> pinned;
        for (const ShopFiles::File& file : files) {
            if (file.kind == ShopFiles::Kind::Archive)
                pinned.insert(file.name, pin(source.filePath(file.name), meter));
        }

        meter.step(QStringLiteral("Scrittura della copia"));
        ZipWriter zip(partPath);
        for (const ShopFiles::File& file : files) {
            const QString path = source.filePath(file.name);
            const auto found = pinned.constFind(file.name);
            std::optional<Fingerprint> fingerprint;
            if (found != pinned.constEnd())
                fingerprint = *found;
            zip.add(file.name, std::make_unique<FileSource>(path, file, fingerprint, meter, written),
                    worthDeflating(file.name), QFileInfo(path).lastModified());
        }
        // Last: by the time the library reaches it, every file has been read and fingerprinted.
        zip.add(Manifest::entryName(), std::make_unique<BytesSource>([&] {
                    return Manifest{when, written}.toJson();
                }),
                true, when);
        zip.close();
        flushToMedium(partPath);
    } catch (const ZipFailure& failure) {
        QFile::remove(partPath);
        throw failed(failure.reason());
    }

    meter.step(QStringLiteral("Verifica della copia"));
    Manifest readBack;
    try {
        readBack = check(partPath, meter, false);
    } catch (const BackupError& error) {
        QFile::remove(partPath);
        throw failed(QStringLiteral("La copia scritta non ha superato la verifica ed è stata scartata.\n") +
                     error.message());
    }
    if (!sameFiles(readBack.files, written)) {
        QFile::remove(partPath);
        throw failed(QStringLiteral("La copia scritta non corrisponde ai dati letti ed è stata scartata."));
    }
    std::error_code error;
    std::filesystem::rename(partPath.toStdU16String(), finalPath.toStdU16String(), error);
    if (error) {
        QFile::remove(partPath);
        throw failed(QString::fromLocal8Bit(error.message()));
    }
    DiskSync::folder(target.absolutePath());
    return {finalPath, readBack};
}

Manifest verify(const QString& backupPath, const Progress& progress) {
    Meter meter(progress, 0);
    meter.step(QStringLiteral("Verifica della copia"));
    return check(backupPath, meter, true);
}

Restored restore(const QString& programFolder, const QString& backupPath, const Manifest& verified,
                 const QString& undoFolder, const QDateTime& when, const Progress& progress) {
    const QDir folder(programFolder);
    const auto failed = [&](const QString& reason) {
        return BackupError(
            QStringLiteral(
                "Attenzione: il ripristino non è stato eseguito e i dati non sono stati toccati.\n\n%1")
                .arg(reason));
    };
    BackupSettings::Values settings;
    try {
        settings = BackupSettings::read(programFolder);
    } catch (const StorageError& e) {
        throw failed(QString::fromStdString(e.what()));
    }

    Created undo;
    try {
        undo = create(programFolder, undoFolder, when, progress, QStringLiteral("prima-del-ripristino"));
    } catch (const BackupError& error) {
        throw failed(QStringLiteral("Non è stato possibile salvare prima i dati attuali.\n") +
                     error.message());
    }

    // Unpacked beside the data, on the same disk, so that moving each file into place is a rename.
    removeLeftovers(folder, QStringLiteral(".torvale-ripristino-*"));
    QTemporaryDir staging(folder.filePath(QStringLiteral(".torvale-ripristino-XXXXXX")));
    if (!staging.isValid())
        throw failed(staging.errorString());
    qint64 total = 0;
    for (const Manifest::Entry& entry : verified.files)
        total += entry.size;
    Meter meter(progress, total);
    meter.step(QStringLiteral("Ripristino dei dati"));
    QStringList staged;
    try {
        ZipReader zip(backupPath);
        QHash<QString, qint64> indexOf;
        for (qint64 i = 0; i < zip.count(); ++i)
            indexOf.insert(zip.name(i), i);
        for (const Manifest::Entry& entry : verified.files) {
            // The backup is read a second time here: it must still be the one that was checked.
            if (!ShopFiles::kindOf(entry.name) || !indexOf.contains(entry.name))
                throw ZipFailure(QStringLiteral("la copia è cambiata dopo la verifica (%1)").arg(entry.name));
            QFile out(staging.filePath(QString::number(staged.size())));
            if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                throw ZipFailure(out.errorString());
            Sha256 hash;
            qint64 size = 0;
            zip.read(indexOf.value(entry.name), [&](const char* data, qint64 n) {
                if (out.write(data, n) != n)
                    throw ZipFailure(QStringLiteral("%1: %2").arg(entry.name, out.errorString()));
                hash.add(data, n);
                size += n;
                meter.add(n);
            });
            if (!out.flush() || !DiskSync::file(out))
                throw ZipFailure(QStringLiteral("%1: %2").arg(entry.name, out.errorString()));
            out.close();
            if (size != entry.size || hash.hex() != entry.sha256)
                throw ZipFailure(QStringLiteral("la copia è cambiata dopo la verifica (%1)").arg(entry.name));
            staged << out.fileName();
        }
    } catch (const ZipFailure& failure) {
        throw failed(failure.reason());
    }

    // Every file is whole on the disk: now they replace the current ones, with no append under way.
    const QSet<QString> keep = [&] {
        QSet<QString> names;
        for (const Manifest::Entry& entry : verified.files)
            names.insert(entry.name);
        return names;
    }();
    QString problem;
    try {
        withArchivesLocked(archivePaths(folder), FileLock::Mode::Exclusive, [&] {
            for (qsizetype i = 0; i < staged.size() && problem.isEmpty(); ++i) {
                const QString target = folder.filePath(verified.files[i].name);
                QDir().mkpath(QFileInfo(target).absolutePath());
                std::error_code error;
                std::filesystem::rename(staged[i].toStdU16String(), target.toStdU16String(), error);
                if (error)
                    problem = QStringLiteral("%1: %2").arg(verified.files[i].name,
                                                           QString::fromLocal8Bit(error.message()));
            }
            if (!problem.isEmpty())
                return;
            for (const ShopFiles::File& file : ShopFiles::list(programFolder)) {
                if (!keep.contains(file.name) && !QFile::remove(folder.filePath(file.name)))
                    problem = QStringLiteral("%1: impossibile eliminarlo").arg(file.name);
            }
        });
    } catch (const ZipFailure& failure) {
        throw failed(failure.reason());
    }
    for (const QString& sub : {QString(), ShopFiles::vehiclePhotoFolder(), ShopFiles::attachmentFolder()})
        DiskSync::folder(folder.filePath(sub));
    if (!problem.isEmpty())
        throw BackupError(
            QStringLiteral("Attenzione: il ripristino non è stato completato (%1).\n\nI dati com'erano "
                           "prima del ripristino sono nella copia %2: ripristinarla per tornare "
                           "indietro.")
                .arg(problem, native(undo.path)));
    // This computer's backup routine is not part of the shop's data: it stays as it was, and the copy
    // just made counts as the last backup.
    settings.last = when;
    try {
        BackupSettings::write(programFolder, settings);
    } catch (const StorageError&) {
        // The data is restored; only the reminder date is stale, which costs at most an early reminder.
    }
    return {undo.path, verified};
}

} // namespace Backup
