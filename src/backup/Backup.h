#pragma once

#include "backup/Manifest.h"

#include <QDateTime>
#include <QString>
#include <functional>

// Backup and restore of a program folder's data as one zip file ("Torvale-copia-AAAA-MM-GG-hhmm.zip")
// holding the shop's files (see ShopFiles) and a manifest of their sizes and SHA-256. Every function
// may run on a worker thread; each throws BackupError with the Italian message to show.
namespace Backup {

// Called now and then with the step under way ("Copia dei dati", ...) and the work done of the total;
// from the thread that does the work.
using Progress = std::function<void(const QString& step, qint64 done, qint64 total)>;

struct Created {
    QString path;
    Manifest manifest;
};

// The backup file name for `when`, with `suffix` ("prima-del-ripristino") after the time when given.
QString fileName(const QDateTime& when, const QString& suffix = {});

// Writes a backup of `programFolder` into `targetFolder`. An archive's size is taken and its bytes
// fingerprinted while its append lock is held, so no half-written record gets in; the copy that goes
// into the zip must match that fingerprint. The zip is written under a temporary name, read back
// and checked against its manifest, flushed to the disk, and only then given its name. A name already
// in use gets "-2", "-3" and so on: a backup never replaces another.
Created create(const QString& programFolder, const QString& targetFolder, const QDateTime& when,
               const Progress& progress = {}, const QString& suffix = {});

// Reads the whole backup and checks it: every name is one of the shop's files and stays inside the
// program folder, every file matches the manifest and the manifest names every file. Returns the
// manifest; throws when anything is wrong.
Manifest verify(const QString& backupPath, const Progress& progress = {});

struct Restored {
    QString undoPath; // the backup of the data as it was before the restore
    Manifest manifest;
};

// Replaces the shop's data in `programFolder` with what the backup `backupPath` holds. `verified` is
// what verify() returned for it. First the current data is saved as a backup in `undoFolder` (so a
// wrong restore can be undone by restoring that); then every file is unpacked beside the data and
// checked again, and only when all are whole are they moved into place, while the archives' append
// locks are held. The shop's files that the backup does not hold are removed, so the folder ends up
// holding exactly the backup's data. The backup settings of this computer (folder, last backup) are
// kept as they were.
Restored restore(const QString& programFolder, const QString& backupPath, const Manifest& verified,
                 const QString& undoFolder, const QDateTime& when, const Progress& progress = {});

} // namespace Backup
