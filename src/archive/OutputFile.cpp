/*
 * Decides whether a user-named output path may be written. A path is refused first when its own
 * name, its link target's name or its canonical name matches one of the program's files. After
 * that, anything that is not a plain file is refused, as is an existing non-empty file whose
 * opening bytes differ from the kind's signature.
 */
#include "archive/OutputFile.h"

#include "archive/Layouts.h"
#include "archive/Password.h"
#include "archive/SettingsFiles.h"

#include <QFile>
#include <QFileInfo>
#include <vector>

namespace OutputFile {

namespace {

// Compares bare file names only, ignoring case, so the folder does not matter.
bool isProgramFile(const QString& name) {
    // The target or canonical name comes in empty when the path is no link or does not exist; an
    // empty name matches nothing.
    if (name.isEmpty())
        return false;
    // Rebuilt on each call from the password, settings and manual names, plus every layout's
    // archive file.
    std::vector<const char*> names = {Password::fileName, SettingsFiles::letterhead, SettingsFiles::numbering,
                                      "Guida.pdf"};
    for (const Layout* layout : Layouts::all())
        names.push_back(layout->fileName);
    for (const char* own : names)
        if (name.compare(QLatin1StringView(own), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

std::optional<QString> refusal(const QString& path, const Kind& kind) {
    const QFileInfo info(path);
    const QString shown = info.absoluteFilePath();
    // A link is judged by what it leads to as well as by its own name.
    const QString target = info.isSymLink() ? QFileInfo(info.symLinkTarget()).fileName() : QString();
    const QString canonical = QFileInfo(info.canonicalFilePath()).fileName();
    // Checked before existence, so a missing file named like an archive is still refused by its
    // own name.
    if (isProgramFile(info.fileName()) || isProgramFile(target) || isProgramFile(canonical))
        return QStringLiteral(
                   "%1 è un file del programma (archivio, impostazioni, password o guida) e non viene "
                   "mai sovrascritto.")
            .arg(shown);
    if (!info.exists())
        return std::nullopt;
    if (info.isDir())
        return QStringLiteral("%1 è una cartella.").arg(shown);
    if (!info.isFile())
        return QStringLiteral("%1 non è un file ordinario.").arg(shown);
    // An empty file holds nothing to lose, so it may be written over like a missing one.
    if (info.size() == 0)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 non si può leggere: %2.").arg(shown, file.errorString());
    // Reads at most the signature's length: for a PDF that is 5 bytes, so a 3-byte file reads
    // short, fails to match, and is refused.
    if (file.read(kind.signature.size()) != kind.signature)
        return QStringLiteral("%1 esiste e non è %2: non viene sovrascritto.")
            .arg(shown, QLatin1StringView(kind.name));
    return std::nullopt;
}

} // namespace OutputFile
