#pragma once

#include <QDateTime>
#include <QString>

// This computer's backup routine, kept in "Torvale.ini" of the program folder under
// [Copia di sicurezza]: the folder backups go to ("Cartella copie"), when the last one was made
// ("Ultima copia", dd/mm/yyyy hh:mm) and after how many days the program offers a new one on closing
// ("Giorni tra le copie", 7 unless set; 0 turns the offer off).
namespace BackupSettings {

struct Values {
    QString folder;
    QDateTime last; // invalid when no backup was ever made
    int reminderDays = 7;
};

// Throws StorageError when the settings file cannot be read.
Values read(const QString& programFolder);
// Each throws StorageError when the settings file cannot be written.
void write(const QString& programFolder, const Values& values);
void setFolder(const QString& programFolder, const QString& folder);
void setLast(const QString& programFolder, const QDateTime& when);

// Whether closing the program should offer a backup at `now`.
bool reminderDue(const Values& values, const QDateTime& now);

} // namespace BackupSettings
