#pragma once

#include <QString>

// The copies of attached files, kept in "Documenti_Allegati" in the program folder and named like
// the user's files. A record stores only a copy's bare name: a name is never a path, so whatever a
// record holds, nothing outside that folder is ever opened or written.
namespace AttachmentFiles {

// The folder's path with a trailing separator (in `folder`, the program folder when empty).
QString folder(const QString& programFolder = {});

// The file-name part of a chosen file's path, after the last "/" or "\".
QString bareName(const QString& path);

// The longest name the attachment fields of the three archives hold.
inline constexpr int maxNameChars = 250;

// The name a copy of a file named `name` is kept under, so that the name the record stores leads back
// to it: each character the archives' code page cannot store becomes "_" (it would come back as "?"),
// and a name too long for the field is shortened before its extension.
QString storableName(const QString& name);

// Whether `name` is a bare file name: not empty, no "/" nor "\", no drive letter, not "." nor "..",
// no control characters. Only such a name is opened.
bool isBareName(const QString& name);

// The copy's full path; `name` must be a bare name.
QString pathOf(const QString& name, const QString& programFolder = {});

// Whether `source` is the copy itself (chosen from inside the folder): nothing to copy then.
bool isTheCopy(const QString& source, const QString& name, const QString& programFolder = {});

// Copies `source` into the folder (created when missing) under `name`, replacing a copy of that name.
// The bytes go to a temporary file first, which takes the copy's name only once complete: a failure
// (unreadable source, full disk, folder nobody may write in) leaves the old copy, or none, never a
// copy cut short. Throws StorageError with the Italian reason.
void copyIn(const QString& source, const QString& name, const QString& programFolder = {});

} // namespace AttachmentFiles
