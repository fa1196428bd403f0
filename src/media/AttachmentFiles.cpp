/*
 * Turns names of chosen files into bare names a record can store, and copies attachments into the
 * attachments folder under the program folder. storableName and isBareName decide the stored name,
 * and pathOf joins a bare name to folder(). copyIn checks the name, creates the folder and streams
 * the source into a QSaveFile, which replaces the copy only once every byte has been written.
 */
#include "media/AttachmentFiles.h"

#include "archive/Cp1252.h"
#include "archive/StorageError.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace AttachmentFiles {

QString folder(const QString& programFolder) {
    return ProgramFolder::file(QStringLiteral("Documenti_Allegati/"), programFolder);
}

QString bareName(const QString& path) {
    const qsizetype separator =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    // With no separator the search gives -1 and the whole path is returned; a path ending in a
    // separator gives an empty name.
    return path.mid(separator + 1);
}

QString storableName(const QString& name) {
    QString stored;
    for (const char32_t c : name.toUcs4()) {
        // A literal "?" encodes to the same value as the replacement, so it is excluded and kept
        // as it is.
        if (c != U'?' && Cp1252::encodeChar(c) == Cp1252::replacement)
            stored += QLatin1Char('_');
        else
            stored += QString::fromUcs4(&c, 1);
    }
    if (stored.size() <= maxNameChars)
        return stored;
    const qsizetype dot = stored.lastIndexOf(QLatin1Char('.'));
    // An extension is kept only when the dot is not the first character and the extension, dot
    // included, has at most 16 characters. For example, a 300-character name ending in ".pdf"
    // becomes its first 246 characters plus ".pdf".
    const QString extension = dot > 0 && stored.size() - dot <= 16 ? stored.mid(dot) : QString();
    return stored.left(maxNameChars - extension.size()) + extension;
}

bool isBareName(const QString& name) {
    if (name.isEmpty() || name == QLatin1StringView(".") || name == QLatin1StringView(".."))
        return false;
    // A drive prefix is an ASCII letter followed by ":", as in "C:".
    if (name.size() >= 2 && name[1] == QLatin1Char(':') && name[0].isLetter() && name[0].unicode() < 128)
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 32)
            return false;
    return true;
}

QString pathOf(const QString& name, const QString& programFolder) {
    return folder(programFolder) + name;
}

bool isTheCopy(const QString& source, const QString& name, const QString& programFolder) {
    const QString copy = QFileInfo(pathOf(name, programFolder)).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so a missing copy never counts as
    // the source.
    return !copy.isEmpty() && copy == QFileInfo(source).canonicalFilePath();
}

void copyIn(const QString& source, const QString& name, const QString& programFolder) {
    const auto fail = [&](const QString& reason) {
        throw StorageError(QStringLiteral("impossibile copiare %1 nella cartella dei documenti allegati: %2")
                               .arg(QDir::toNativeSeparators(source), reason));
    };
    if (!isBareName(name))
        fail(QStringLiteral("il nome del file non è valido"));
    const QString target = folder(programFolder);
    if (!QDir().mkpath(target))
        fail(QStringLiteral("la cartella %1 non può essere creata").arg(QDir::toNativeSeparators(target)));
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        fail(in.errorString());
    // Each fail() below throws before commit, so the uncommitted QSaveFile discards its temporary
    // file when it is destroyed.
    QSaveFile out(pathOf(name, programFolder));
    if (!out.open(QIODevice::WriteOnly))
        fail(out.errorString());
    // In pieces: an attachment can be a scanned document far larger than is worth holding in memory.
    QByteArray piece(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(piece.data(), piece.size());
        // read returns -1 on an error and 0 at the end of the file.
        if (n < 0)
            fail(in.errorString());
        if (n == 0)
            break;
        if (out.write(piece.constData(), n) != n)
            fail(out.errorString());
    }
    // QSaveFile buffers: a failed write may only show at flush(), and commit() would still rename.
    if (!out.flush() || !out.commit())
        fail(out.errorString());
}

} // namespace AttachmentFiles
