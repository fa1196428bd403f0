/*
 * Keeps this computer's backup routine as three keys of one section in the program folder's
 * settings file: read() parses them with fallbacks, write() stores all three and saves once,
 * setFolder() and setLast() each rewrite one key on their own, and reminderDue() judges values
 * already read.
 */
#include "backup/BackupSettings.h"

#include "archive/IniFile.h"
#include "archive/SettingsFiles.h"

#include <QDir>

namespace {

const QString section = QStringLiteral("Copia di sicurezza");
const QString folderKey = QStringLiteral("Cartella copie");
const QString lastKey = QStringLiteral("Ultima copia");
const QString daysKey = QStringLiteral("Giorni tra le copie");
const QString dateFormat = QStringLiteral("dd/MM/yyyy HH:mm");
constexpr int defaultDays = 7;

QString settingsPath(const QString& programFolder) {
    return QDir(programFolder).filePath(QString::fromLatin1(SettingsFiles::letterhead));
}

} // namespace

namespace BackupSettings {

Values read(const QString& programFolder) {
    const IniFile ini(settingsPath(programFolder));
    Values values;
    values.folder = ini.value(section, folderKey).trimmed();
    // A missing or unparseable time gives an invalid QDateTime, which reminderDue() takes as
    // "never backed up"; the format keeps minutes only, so seconds are lost on the way back.
    values.last = QDateTime::fromString(ini.value(section, lastKey).trimmed(), dateFormat);
    bool ok = false;
    const int days = ini.value(section, daysKey).trimmed().toInt(&ok);
    // Text that is not a whole number, or a negative one, falls back to 7 days; 0 is kept and
    // turns the reminder off.
    values.reminderDays = ok && days >= 0 ? days : defaultDays;
    return values;
}

void write(const QString& programFolder, const Values& values) {
    IniFile ini(settingsPath(programFolder));
    ini.setValue(section, folderKey, values.folder);
    ini.setValue(section, lastKey, values.last.isValid() ? values.last.toString(dateFormat) : QString());
    ini.setValue(section, daysKey, QString::number(values.reminderDays));
    ini.save();
}

void setFolder(const QString& programFolder, const QString& folder) {
    IniFile::write(settingsPath(programFolder), section, folderKey, folder);
}

void setLast(const QString& programFolder, const QDateTime& when) {
    IniFile::write(settingsPath(programFolder), section, lastKey, when.toString(dateFormat));
}

bool reminderDue(const Values& values, const QDateTime& now) {
    if (values.reminderDays <= 0)
        return false;
    // The cast to qint64 keeps days times 86400 from overflowing int for large settings. With 7
    // days the limit is 604800 seconds, and only a larger gap counts, so exactly seven days after
    // the last backup is not yet due.
    return !values.last.isValid() || values.last.secsTo(now) > qint64(values.reminderDays) * 24 * 3600;
}

} // namespace BackupSettings
