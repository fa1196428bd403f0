#pragma once

#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "backup/Zip.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <gtest/gtest.h>

// A program folder as a shop has it: real records in the three archives (the fleet archive with a
// fragment after its last record), settings, password, logo, photos, an attachment with an accented
// name, and beside them files that are not the shop's data.
inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

inline QByteArray picture(const char* format, QColor colour) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

inline void appendRecords(const QString& folder, const Layout& layout, const QStringList& firstFields) {
    ArchiveFile archive(layout, folder);
    for (const QString& text : firstFields) {
        Record record(layout);
        record.setText(0, text);
        archive.append(record);
    }
}

inline void fillShop(const QString& folder) {
    const QDir dir(folder);
    appendRecords(folder, Layouts::interventi(),
                  {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    appendRecords(folder, Layouts::clienti(), {QStringLiteral("Rossi"), QString::fromUtf16(u"Niccolò")});
    appendRecords(folder, Layouts::autoparco(), {QStringLiteral("Autocarro")});
    QFile fleet(dir.filePath(QString::fromLatin1(Layouts::autoparco().fileName)));
    ASSERT_TRUE(fleet.open(QIODevice::Append));
    fleet.write("frammen"); // a record cut short long ago: kept byte for byte
    fleet.close();
    writeBytes(dir.filePath(QStringLiteral("Torvale.ini")),
               "[Schede Interventi]\r\nIntestazione Azienda=Carrozzeria Bianchi\r\n");
    writeBytes(dir.filePath(QStringLiteral("Contratti.ini")), "[Numerazione Contratti]\r\nInizio=100\r\n");
    writeBytes(dir.filePath(QStringLiteral("unins000.dll")), "[Accesso]\r\nValore=0A1B2C\r\n");
    writeBytes(dir.filePath(QStringLiteral("Logo.bmp")), picture("BMP", Qt::blue));
    writeBytes(dir.filePath(QStringLiteral("Foto_A_1.jpg")), picture("JPEG", Qt::red));
    writeBytes(dir.filePath(QStringLiteral("Foto_B_1.jpg")), picture("JPEG", Qt::green));
    writeBytes(dir.filePath(QStringLiteral("Autoparco/Scheda_Veicolo_1.jpg")), picture("JPEG", Qt::yellow));
    writeBytes(dir.filePath(QString::fromUtf16(u"Documenti_Allegati/Libretto è.pdf")), "%PDF-1.4 libretto");
    // Not the shop's data: the program itself, its manual, an export, a user's own note.
    writeBytes(dir.filePath(QStringLiteral("torvale")), "\x7f"
                                                        "ELF");
    writeBytes(dir.filePath(QStringLiteral("Guida.pdf")), "%PDF-1.4 guida");
    writeBytes(dir.filePath(QStringLiteral("Clienti.xls")), "xls");
    writeBytes(dir.filePath(QStringLiteral("Note personali.txt")), "note");
}

// Every file under `folder` with its bytes, by relative name.
inline QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        files.insert(QDir(folder).relativeFilePath(path), f.readAll());
    }
    return files;
}
