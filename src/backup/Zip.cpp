/*
 * Wraps the zip library for writing and reading backups, with every failure raised as a ZipFailure
 * whose reason is in Italian. ZipWriter hands each entry to the library as a function source: the
 * library later calls `sourceCallback`, which forwards to the entry's ZipSource and turns its
 * exceptions into library error codes. A shared string carries the first source's own reason from
 * those callbacks to `close()`, where it is preferred over the library's generic code. ZipReader
 * opens with consistency checks and streams one entry at a time in chunks of one mebibyte.
 */
#include "backup/Zip.h"

#include <zip.h>

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstring>

namespace {

// 1 << 20 is 1048576 bytes, the size of the buffer used for each `zip_fread`.
constexpr qint64 chunkBytes = 1 << 20;

// The library's own texts are English: the user reads what went wrong in Italian, with the system's
// reason after it where there is one.
QString italianReason(int code) {
    struct Reason {
        int code;
        const char* text;
    };
    // clang-format off
    static constexpr Reason reasons[] = {
        {ZIP_ER_MULTIDISK, "archivio zip diviso su più dischi"},
        {ZIP_ER_RENAME, "impossibile rinominare il file temporaneo"},
        {ZIP_ER_CLOSE, "impossibile chiudere il file zip"},
        {ZIP_ER_SEEK, "errore di posizionamento nel file"},
        {ZIP_ER_READ, "errore di lettura"},
        {ZIP_ER_WRITE, "errore di scrittura"},
        {ZIP_ER_CRC, "i dati non corrispondono al loro codice di controllo (CRC)"},
        {ZIP_ER_ZIPCLOSED, "il file zip è già stato chiuso"},
        {ZIP_ER_NOENT, "il file non esiste"},
        {ZIP_ER_EXISTS, "il file esiste già"},
        {ZIP_ER_OPEN, "impossibile aprire il file"},
        {ZIP_ER_TMPOPEN, "impossibile creare il file temporaneo"},
        {ZIP_ER_ZLIB, "errore di compressione"},
        {ZIP_ER_MEMORY, "memoria insufficiente"},
        {ZIP_ER_CHANGED, "la voce è stata modificata"},
        {ZIP_ER_COMPNOTSUPP, "metodo di compressione non supportato"},
        {ZIP_ER_EOF, "fine del file inattesa"},
        {ZIP_ER_INVAL, "argomento non valido"},
        {ZIP_ER_NOZIP, "non è un file zip"},
        {ZIP_ER_INTERNAL, "errore interno della libreria zip"},
        {ZIP_ER_INCONS, "file zip danneggiato o incoerente"},
        {ZIP_ER_REMOVE, "impossibile eliminare il file"},
        {ZIP_ER_DELETED, "la voce è stata eliminata"},
        {ZIP_ER_ENCRNOTSUPP, "metodo di cifratura non supportato"},
        {ZIP_ER_RDONLY, "il file zip è di sola lettura"},
        {ZIP_ER_NOPASSWD, "manca la password"},
        {ZIP_ER_WRONGPASSWD, "password errata"},
        {ZIP_ER_OPNOTSUPP, "operazione non supportata"},
        {ZIP_ER_INUSE, "risorsa già in uso"},
        {ZIP_ER_TELL, "errore nel leggere la posizione nel file"},
        {ZIP_ER_COMPRESSED_DATA, "dati compressi non validi"},
#ifdef ZIP_ER_CANCELLED
        {ZIP_ER_CANCELLED, "operazione annullata"},
#endif
    };
    // clang-format on
    for (const Reason& reason : reasons) {
        if (reason.code == code)
            return QString::fromUtf8(reason.text);
    }
    // A code missing from the table, such as one from a newer library, still gives a message with
    // its number.
    return QStringLiteral("errore zip %1").arg(code);
}

QString reasonOf(zip_error_t* error) {
    // The system's reason is added only when the library says it comes from the system and it is
    // nonzero, so "errore di lettura" can become "errore di lettura: " followed by the C library's
    // text.
    QString reason = italianReason(zip_error_code_zip(error));
    if (zip_error_system_type(error) == ZIP_ET_SYS && zip_error_code_system(error) != 0)
        reason += QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(zip_error_code_system(error)));
    return reason;
}

// For the plain integer code that `zip_open` reports, wrapped in a temporary zip_error_t so both
// kinds of error read alike.
QString reasonOf(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString reason = reasonOf(&error);
    zip_error_fini(&error);
    return reason;
}

// What the library's callback holds for one entry.
struct SourceBox {
    // The box is allocated in `ZipWriter::add` and, once the library accepts it, is owned by the
    // library, which frees it through ZIP_SOURCE_FREE.
    std::unique_ptr<ZipSource> source;
    qint64 modified = 0;
    std::shared_ptr<QString> firstError;
    zip_error_t error{};

    // Keeps only the first reason across all entries, since a later failure is usually a
    // consequence of the first; the code set here is what ZIP_SOURCE_ERROR then reports to the
    // library.
    zip_int64_t failed(int code, const ZipFailure& failure) {
        if (firstError->isEmpty())
            *firstError = failure.reason();
        zip_error_set(&error, code, 0);
        return -1;
    }
};

// Called from C code, so no exception may leave it: each ZipFailure from a source becomes -1
// together with an error code.
zip_int64_t sourceCallback(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto* box = static_cast<SourceBox*>(userdata);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        try {
            box->source->open();
            return 0;
        } catch (const ZipFailure& failure) {
            return box->failed(ZIP_ER_OPEN, failure);
        }
    case ZIP_SOURCE_READ:
        try {
            return box->source->read(static_cast<char*>(data), static_cast<qint64>(length));
        } catch (const ZipFailure& failure) {
            return box->failed(ZIP_ER_READ, failure);
        }
    case ZIP_SOURCE_CLOSE:
        box->source->close();
        return 0;
    // The modification time is always reported; the size only when the source knows it beforehand.
    case ZIP_SOURCE_STAT: {
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        stat->mtime = static_cast<time_t>(box->modified);
        stat->valid |= ZIP_STAT_MTIME;
        if (const qint64 size = box->source->expectedSize(); size >= 0) {
            stat->size = static_cast<zip_uint64_t>(size);
            stat->valid |= ZIP_STAT_SIZE;
        }
        return sizeof(*stat);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&box->error, data, length);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&box->error);
        delete box;
        return 0;
    // Only readable is declared, with no seeking, so the library reads each source once from start
    // to end.
    case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_READABLE;
    default:
        zip_error_set(&box->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

} // namespace

// The bytes are made at open, when the library reaches this entry, and the offset is reset, so a
// second open starts over with fresh bytes.
void BytesSource::open() {
    m_bytes = m_make();
    m_offset = 0;
}

qint64 BytesSource::read(char* buffer, qint64 max) {
    // Once every byte has been copied, `n` is 0, which tells the library the entry is at its end.
    const qint64 n = std::min<qint64>(max, m_bytes.size() - m_offset);
    std::memcpy(buffer, m_bytes.constData() + m_offset, static_cast<size_t>(n));
    m_offset += n;
    return n;
}

ZipWriter::ZipWriter(const QString& path)
    : m_path(path)
    , m_sourceError(std::make_shared<QString>()) {
    int code = 0;
    // With ZIP_TRUNCATE, an existing zip at `path` is replaced when `close()` writes, not read
    // into this one.
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!m_zip)
        throw ZipFailure(reasonOf(code));
}

ZipWriter::~ZipWriter() {
    if (m_zip)
        zip_discard(m_zip);
}

void ZipWriter::add(const QString& name, std::unique_ptr<ZipSource> source, bool deflate,
                    const QDateTime& modified) {
    auto* box = new SourceBox{std::move(source), modified.toSecsSinceEpoch(), m_sourceError};
    zip_error_init(&box->error);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* zipSource = zip_source_function_create(sourceCallback, box, &error);
    // Until `zip_source_function_create` succeeds, the library does not own the box, so it is
    // freed here.
    if (!zipSource) {
        zip_error_fini(&box->error);
        delete box;
        const QString reason = reasonOf(&error);
        zip_error_fini(&error);
        throw ZipFailure(reason);
    }
    zip_error_fini(&error);
    const zip_int64_t index = zip_file_add(m_zip, name.toUtf8().constData(), zipSource, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // Freeing the unused source sends ZIP_SOURCE_FREE, which deletes the box; deleting it here
        // as well would free it twice.
        zip_source_free(zipSource);
        throw ZipFailure(reasonOf(zip_get_error(m_zip)));
    }
    // Level 1 is the fastest deflate; a stored entry takes 0.
    if (zip_set_file_compression(m_zip, static_cast<zip_uint64_t>(index),
                                 deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, deflate ? 1 : 0) != 0)
        throw ZipFailure(reasonOf(zip_get_error(m_zip)));
}

void ZipWriter::close() {
    // Success clears the handle, so the destructor does not discard an archive that has already
    // been written.
    if (zip_close(m_zip) == 0) {
        m_zip = nullptr;
        return;
    }
    // On failure the handle stays set and the destructor discards it.
    const QString reason = m_sourceError->isEmpty() ? reasonOf(zip_get_error(m_zip)) : *m_sourceError;
    throw ZipFailure(reason);
}

ZipReader::ZipReader(const QString& path) {
    int code = 0;
    // ZIP_CHECKCONS makes the library check the archive's directories for consistency at open, so
    // a damaged archive fails here rather than partway through.
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!m_zip)
        throw ZipFailure(reasonOf(code));
}

ZipReader::~ZipReader() {
    zip_discard(m_zip);
}

qint64 ZipReader::count() const {
    return zip_get_num_entries(m_zip, 0);
}

QString ZipReader::name(qint64 index) const {
    const char* name = zip_get_name(m_zip, static_cast<zip_uint64_t>(index), 0);
    if (!name)
        throw ZipFailure(reasonOf(zip_get_error(m_zip)));
    return QString::fromUtf8(name);
}

void ZipReader::read(qint64 index, const std::function<void(const char*, qint64)>& sink) const {
    // The deleter closes the entry even when the loop below throws.
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
        zip_fopen_index(m_zip, static_cast<zip_uint64_t>(index), 0), zip_fclose);
    if (!file)
        throw ZipFailure(reasonOf(zip_get_error(m_zip)));
    QByteArray buffer(chunkBytes, Qt::Uninitialized);
    for (;;) {
        // The library checks the CRC when it reaches the end: a mismatch fails the last read.
        const zip_int64_t n = zip_fread(file.get(), buffer.data(), static_cast<zip_uint64_t>(buffer.size()));
        // A negative count ends the loop with the entry's own error, including the CRC mismatch
        // found on the last read.
        if (n < 0)
            throw ZipFailure(reasonOf(zip_file_get_error(file.get())));
        if (n == 0)
            break;
        sink(buffer.constData(), n);
    }
}
