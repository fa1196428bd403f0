#pragma once

#include <QString>

class QFile;

// Pushing written data past the system's cache onto the disk, so that a power cut or a pulled USB
// stick cannot lose what the program has already reported as saved.
namespace DiskSync {

// The file's written data; false when the system refuses.
bool file(QFile& file);

// A folder's entries (a rename or a new file in it); nothing where folders cannot be opened.
void folder(const QString& path);

} // namespace DiskSync
