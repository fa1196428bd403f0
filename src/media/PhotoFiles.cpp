#include "media/PhotoFiles.h"

#include "archive/TextRules.h"
#include "platform/ProgramFolder.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, chosen);
    if (!writer.write(picture)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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
