#pragma once

#include <QFile>
#include <QString>

// Opening the program's own files (archives, settings, photos) only when they are plain files. A
// named pipe put where an archive or a photo should be would block open() and every read until some
// other program wrote into it; a device or a folder is no archive either.
namespace RegularFile {

enum class Create {
    No,  // the file must exist
    New, // the file must not exist yet; it is created empty
};

// Opens `file` (its name already set) in `mode` without ever waiting on what the name leads to.
// Returns an empty text on success; otherwise the reason in Italian (the system's own reason
// included), with `file` closed. `missing`, when given, tells whether the file was not there.
QString open(QFile& file, QIODevice::OpenMode mode, Create create = Create::No, bool* missing = nullptr);

// Whether the open `file` is still the file that `path` leads to: false once another program has
// renamed a new file over it or deleted it (a restore from a backup does), so that what is written
// through it would reach no one. (A file opened here keeps no name of its own: `path` is the one it
// was opened with.)
bool isAt(const QFile& file, const QString& path);

} // namespace RegularFile
