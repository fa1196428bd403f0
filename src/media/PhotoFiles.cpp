#include "media/PhotoFiles.h"

#include "archive/AtomicFile.h"
#include "archive/StorageError.h"
#include "archive/TextRules.h"
#include "platform/ProgramFolder.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace PhotoFiles {

QImage read(const QString& path) {
    QImageReader reader(path);
    // A phone photo taken upright is stored sideways with an orientation tag: show it as taken.
    reader.setAutoTransform(true);
    return reader.read();
}

bool write(const QImage& picture, const QString& path, const char* format) {
    if (picture.isNull() || path.isEmpty())
        return false;
    QByteArray chosen(format ? format : "");
    if (chosen.isEmpty()) {
        chosen = QFileInfo(path).suffix().toLower().toLatin1();
        if (!QImageWriter::supportedImageFormats().contains(chosen))
            chosen = "jpg";
    }
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, chosen);
    if (!writer.write(picture))
        return false;
    try {
        AtomicFile::write(path, encoded);
        return true;
    } catch (const StorageError&) {
        return false;
    }
}

QString workOrderPhotoA(const QString& position) {
    return ProgramFolder::file(
        QString(QStringLiteral("Foto_A_") + TextRules::trim(position) + QStringLiteral(".jpg")));
}

QString workOrderPhotoB(const QString& position) {
    return ProgramFolder::file(
        QString(QStringLiteral("Foto_B_") + TextRules::trim(position) + QStringLiteral(".jpg")));
}

QString vehiclePhoto(const QString& position) {
    return ProgramFolder::file(QString(QStringLiteral("Autoparco/Scheda_Veicolo_") +
                                       TextRules::trim(position) + QStringLiteral(".jpg")));
}

} // namespace PhotoFiles
