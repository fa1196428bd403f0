#pragma once

#include <QList>
#include <QString>
#include <optional>

// The files of a program folder that hold the shop's own data, and nothing else: the three archives,
// the settings and password files, the logo, the record photos and the attachments. The program's
// executables and libraries, the manual Guida.pdf (installed with the program), the spreadsheet and
// PDF exports (made again from the archives at any time), lock files and backups are left out.
namespace ShopFiles {

enum class Kind { Archive, Settings, Photo, Attachment };

struct File {
    QString name; // relative to the program folder, '/' between folders
    qint64 size = 0;
    Kind kind = Kind::Settings;
};

// The subfolders of vehicle photos and of attachments.
QString vehiclePhotoFolder();
QString attachmentFolder();

// A name that stays inside the folder it is joined to on every system: relative, no "." or ".."
// component, no empty component, no backslash, no drive letter or other colon, no control character.
bool isSafeName(QStringView name);

// What `name` holds when it is one of the shop's files; nothing for any other name, unsafe ones included.
std::optional<Kind> kindOf(QStringView name);

// The shop's files present in `folder`: archives first, then settings, photos and attachments, each
// group in name order. Throws BackupError when a folder cannot be read.
QList<File> list(const QString& folder);

} // namespace ShopFiles
