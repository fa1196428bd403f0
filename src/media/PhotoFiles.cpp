/*
 * Reads and writes picture files and builds the paths of the program's photo and logo files. read
 * opens the file through RegularFile before decoding. write encodes into memory first, then
 * replaces the file in one step through AtomicFile; failures come back as a null image or false.
 * The path helpers join a fixed prefix, the trimmed position and ".jpg", resolved against the
 * program folder or a given one.
 */
#include "media/PhotoFiles.h"

#include "archive/AtomicFile.h"
#include "archive/RegularFile.h"
#include "archive/StorageError.h"
#include "archive/TextRules.h"
#include "platform/ProgramFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace PhotoFiles {

QImage read(const QString& path) {
    // Opened by us, so that a pipe of the photo's name is an unreadable photo instead of a hang.
    QFile file(path);
    // A non-empty answer from RegularFile::open means the file was not opened, which gives a null
    // picture.
    if (!RegularFile::open(file, QIODevice::ReadOnly).isEmpty())
        return {};
    QImageReader reader(&file, QFileInfo(path).suffix().toLatin1());
    // A phone photo taken upright is stored sideways with an orientation tag: show it as taken.
    reader.setAutoTransform(true);
    return reader.read();
}

bool write(const QImage& picture, const QString& path, const char* format) {
    if (picture.isNull() || path.isEmpty())
        return false;
    // A null format and an empty one both mean the format is chosen from the extension.
    QByteArray chosen(format ? format : "");
    if (chosen.isEmpty()) {
        // For example, "Foto.JPG" gives "jpg", while "Foto.xyz" or a name without an extension
        // falls back to "jpg".
        chosen = QFileInfo(path).suffix().toLower().toLatin1();
        if (!QImageWriter::supportedImageFormats().contains(chosen))
            chosen = "jpg";
    }
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, chosen);
    // Encoding happens in memory, so an encoder failure leaves the file on disk untouched.
    if (!writer.write(picture))
        return false;
    try {
        AtomicFile::write(path, encoded);
        return true;
    } catch (const StorageError&) {
        return false;
    }
}

namespace {

QString inFolder(const QString& folder, const QString& name) {
    return ProgramFolder::file(name, folder);
}

QString numbered(const char* prefix, const QString& position) {
    // For example, the prefix "Foto_A_" and the position " 12 " give "Foto_A_12.jpg".
    return QString(QLatin1StringView(prefix) + TextRules::trim(position) + QStringLiteral(".jpg"));
}

} // namespace

QString workOrderPhotoA(const QString& position, const QString& folder) {
    return inFolder(folder, numbered("Foto_A_", position));
}

QString workOrderPhotoB(const QString& position, const QString& folder) {
    return inFolder(folder, numbered("Foto_B_", position));
}

QString workOrderPhotoA(const QString& position) {
    // An empty folder is passed on to ProgramFolder::file, which then resolves against the program
    // folder.
    return workOrderPhotoA(position, QString());
}

QString workOrderPhotoB(const QString& position) {
    return workOrderPhotoB(position, QString());
}

QString vehiclePhoto(const QString& position, const QString& folder) {
    return inFolder(folder, numbered("Autoparco/Scheda_Veicolo_", position));
}

QString vehiclePhoto(const QString& position) {
    return vehiclePhoto(position, QString());
}

void makeVehicleFolder() {
    QDir().mkpath(ProgramFolder::file(QStringLiteral("Autoparco")));
}

QString logo(const QString& folder) {
    return inFolder(folder, QStringLiteral("Logo.bmp"));
}

} // namespace PhotoFiles
