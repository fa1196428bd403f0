#include "archive/AtomicFile.h"

#include "archive/StorageError.h"

#include <QSaveFile>

namespace AtomicFile {

void write(const QString& path, QByteArrayView bytes) {
    QSaveFile file(path);
    // QSaveFile buffers: a failed write may only show at flush(), and commit() would then still put
    // the short file in place. Flushing first turns that into an error.
    const bool ok = file.open(QIODevice::WriteOnly) &&
                    file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush() && file.commit();
    if (!ok)
        throw StorageError(QStringLiteral("impossibile scrivere %1: %2").arg(path, file.errorString()));
}

} // namespace AtomicFile
