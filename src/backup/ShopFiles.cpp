/*
 * Picks out, by name alone, which files in a program folder belong to the shop's data, and lists
 * them for a backup. `isSafeName` is the gate every name passes first, so `kindOf` never
 * classifies a path that could leave the folder. `list` reads the top level and walks only the two
 * subfolders recursively, keeping just the names `kindOf` accepts, then orders them by kind and
 * name.
 */
#include "backup/ShopFiles.h"

#include "archive/Layouts.h"
#include "archive/Password.h"
#include "archive/SettingsFiles.h"
#include "backup/BackupError.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Built once, on first call, from the names the archive code declares plus the logo; the match in
// `kindOf` is exact and case-sensitive.
const QStringList& settingsFiles() {
    static const QStringList names = {QString::fromLatin1(SettingsFiles::letterhead),
                                      QString::fromLatin1(SettingsFiles::numbering),
                                      QString::fromLatin1(Password::fileName), QStringLiteral("Logo.bmp")};
    return names;
}

// Exact, case-sensitive comparison with each layout's file name, so only the three archive names
// themselves count, not a copy with another case or suffix.
bool isArchiveName(QStringView name) {
    const auto& layouts = Layouts::all();
    return std::any_of(layouts.begin(), layouts.end(),
                       [&](const Layout* layout) { return name == QLatin1StringView(layout->fileName); });
}

} // namespace

namespace ShopFiles {

QString vehiclePhotoFolder() {
    return QStringLiteral("Autoparco");
}

QString attachmentFolder() {
    return QStringLiteral("Documenti_Allegati");
}

// Checks run from cheapest to costliest: "a//b" and "a/" fail for their empty component,
// "Autoparco/../x" for its ".." component, and "C:x" for its colon.
bool isSafeName(QStringView name) {
    if (name.isEmpty() || name.startsWith(u'/'))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c == u'\\' || c == u':')
            return false;
    }
    for (const QStringView part : name.split(u'/')) {
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
    }
    return true;
}

std::optional<Kind> kindOf(QStringView name) {
    if (!isSafeName(name))
        return std::nullopt;
    // No slash means a file at the top of the folder; otherwise only the first component decides
    // the kind.
    const qsizetype slash = name.indexOf(u'/');
    if (slash < 0) {
        // For example, "Foto_A_12.jpg" is a photo, while "Foto_C_12.jpg" or "Foto_A_12.JPG"
        // matches nothing.
        static const QRegularExpression photo(QStringLiteral("^Foto_[AB]_[0-9]+\\.jpg$"));
        if (isArchiveName(name))
            return Kind::Archive;
        if (settingsFiles().contains(name))
            return Kind::Settings;
        if (photo.match(name.toString()).hasMatch())
            return Kind::Photo;
        return std::nullopt;
    }
    // Any depth under the two subfolders is accepted, so "Autoparco/x/y.jpg" is a photo whatever
    // its extension; a slash under any other folder gives nothing.
    const QStringView top = name.first(slash);
    if (top == vehiclePhotoFolder())
        return Kind::Photo;
    if (top == attachmentFolder())
        return Kind::Attachment;
    return std::nullopt;
}

QList<File> list(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists())
        throw BackupError(QStringLiteral("Attenzione: la cartella del programma %1 non esiste.")
                              .arg(QDir::toNativeSeparators(folder)));
    QList<File> files;
    const auto add = [&](const QFileInfo& info) {
        // `relativeFilePath` returns '/' between folders, which is the form `kindOf` and the
        // backup expect.
        const QString name = dir.relativeFilePath(info.filePath());
        if (const auto kind = kindOf(name))
            files.append({name, info.size(), *kind});
    };
    // Symbolic links are skipped both here and in the walk below, so a link cannot pull a file
    // from outside the folder into the backup.
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        add(info);
    for (const QString& sub : {vehiclePhotoFolder(), attachmentFolder()}) {
        QDirIterator it(dir.filePath(sub), QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            add(it.fileInfo());
        }
    }
    // The enum's order (Archive, Settings, Photo, Attachment) gives the group order; within a
    // group, names are compared code unit by code unit, so upper case sorts before lower case.
    std::stable_sort(files.begin(), files.end(), [](const File& a, const File& b) {
        if (a.kind != b.kind)
            return a.kind < b.kind;
        return a.name < b.name;
    });
    return files;
}

} // namespace ShopFiles
