#pragma once

#include <QByteArrayView>
#include <QString>

// Whole-file outputs (settings, the password file, the logo, photos, PDFs) are replaced through a
// temporary copy: afterwards either the complete new content is in place or the old file is
// untouched, never a file cut short by a full disk.
namespace AtomicFile {

// Throws StorageError when the file cannot be written completely.
void write(const QString& path, QByteArrayView bytes);

} // namespace AtomicFile
