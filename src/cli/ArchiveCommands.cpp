// The archive inspection commands: info, dump, verify. They open archives read-only and never
// create or change a file, so they are safe on a shop's live folder.
#include "archive/ArchiveFile.h"
#include "archive/Cp1252.h"
#include "archive/FieldCodec.h"
#include "archive/Layouts.h"
#include "archive/Record.h"
#include "archive/StorageError.h"
#include "cli/CliText.h"
#include "cli/Commands.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The folder named by the first argument, or nothing after printing why.
std::optional<QString> folderArgument(CliContext& c) {
    // The folder is the first argument for every command; the remaining arguments are checked by
    // each command.
    if (c.args.isEmpty()) {
        c.err << "Manca la cartella del programma.\n";
        return std::nullopt;
    }
    const QString folder = c.args.front();
    if (!QFileInfo(folder).isDir()) {
        c.err << "Cartella non trovata: " << folder << '\n';
        return std::nullopt;
    }
    // Made absolute, so archive paths and messages do not depend on the current directory.
    return QDir(folder).absolutePath();
}

// One JSON object per record, for example {"pos":3,"name":"..."}: the 1-based position first, then
// each field in the layout's order. Field names are written as they stand and each value passes
// through `CliText::jsonString`.
QString jsonLine(const Layout& layout, const char* record, qint64 pos) {
    QString line = QStringLiteral("{\"pos\":%1").arg(pos);
    for (const FieldDef& field : layout.fields) {
        line += QLatin1String(",\"") + QLatin1String(field.name) + QLatin1String("\":");
        line += CliText::jsonString(FieldCodec::read(record, field, layout.encoding));
    }
    line += QLatin1Char('}');
    return line;
}

} // namespace

int runInfo(CliContext& c) {
    const auto folder = folderArgument(c);
    if (!folder)
        return CliExit::error;
    try {
        for (const Layout* layout : Layouts::all()) {
            c.out << layout->key << ": " << layout->fileName << ", record di " << layout->recordSize
                  << " byte, ";
            // `QFileInfo::exists` follows links, so a dangling link looks absent; the second test
            // sends it on to be opened, where it fails as an error instead of being reported as
            // "archivio assente".
            if (!QFileInfo::exists(ArchiveFile::pathOf(*layout, *folder)) &&
                !QFileInfo(ArchiveFile::pathOf(*layout, *folder)).isSymLink()) {
                c.out << "archivio assente\n";
                continue;
            }
            // Opened as dump opens it, so that a folder or a pipe of the archive's name is an error.
            const ArchiveFile file(*layout, *folder, ArchiveFile::Access::ReadOnly);
            c.out << file.count() << " record, " << file.trailingBytes() << " byte in coda\n";
        }
    } catch (const StorageError& e) {
        // Flushed before the error is printed, so the lines already written for earlier archives
        // come first.
        c.out.flush();
        return storageFailure(c, e);
    }
    return CliExit::ok;
}

int runDump(CliContext& c) {
    const auto folder = folderArgument(c);
    if (!folder)
        return CliExit::error;
    // The arguments are the folder, the archive's key and, optionally, one position; anything else
    // prints the usage line.
    if (c.args.size() < 2 || c.args.size() > 3) {
        c.err << "Uso: torvale-cli dump CARTELLA interventi|clienti|autoparco [POSIZIONE]\n";
        return CliExit::error;
    }
    const Layout* layout = Layouts::byKey(c.args[1]);
    if (!layout) {
        c.err << "Archivio sconosciuto: " << c.args[1] << " (interventi, clienti o autoparco)\n";
        return CliExit::error;
    }
    try {
        ArchiveFile file(*layout, *folder, ArchiveFile::Access::ReadOnly);
        if (c.args.size() == 3) {
            bool ok = false;
            const qint64 pos = c.args[2].toLongLong(&ok);
            // Positions are 1-based: an archive of 10 records accepts 1 to 10, and "0", "11" or
            // "abc" is rejected with the count.
            if (!ok || pos < 1 || pos > file.count()) {
                c.err << "Posizione non valida: " << c.args[2] << " (l'archivio contiene " << file.count()
                      << " record)\n";
                return CliExit::error;
            }
            Record record(*layout);
            file.readAt(pos, record);
            c.out << jsonLine(*layout, record.data(), pos) << '\n';
            return CliExit::ok;
        }
        file.forEachRecord(
            [&](const char* record, qint64 pos) { c.out << jsonLine(*layout, record, pos) << '\n'; });
    } catch (const StorageError& e) {
        return storageFailure(c, e);
    }
    return CliExit::ok;
}

int runVerify(CliContext& c) {
    const auto folder = folderArgument(c);
    if (!folder)
        return CliExit::error;
    // Counts every problem, not every record: a record with two bad fields adds two.
    int findings = 0;
    auto report = [&](const Layout& layout, const QString& what) {
        c.out << layout.fileName << ": " << what << '\n';
        ++findings;
    };
    try {
        for (const Layout* layout : Layouts::all()) {
            // Here a missing archive, or a dangling link, is skipped without a report.
            if (!QFileInfo::exists(ArchiveFile::pathOf(*layout, *folder)))
                continue;
            ArchiveFile file(*layout, *folder, ArchiveFile::Access::ReadOnly);
            file.forEachRecord([&](const char* record, qint64 pos) {
                for (const FieldDef& field : layout->fields) {
                    // Only length-prefixed fields keep their length in the first byte; a value
                    // above the field's capacity shows a damaged or foreign record.
                    if (layout->encoding == FieldEncoding::LengthPrefixed) {
                        const int length = static_cast<unsigned char>(record[field.offset]);
                        if (length > field.maxChars())
                            report(*layout,
                                   QStringLiteral("record %1, campo %2: lunghezza %3 oltre il massimo %4")
                                       .arg(pos)
                                       .arg(QLatin1String(field.name))
                                       .arg(length)
                                       .arg(field.maxChars()));
                    }
                    // A flag field whose text is neither "Sì" nor "No" is reported with the text
                    // it actually holds.
                    if (field.flag && !FieldCodec::readFlag(record, field, layout->encoding))
                        report(*layout,
                               QStringLiteral("record %1, campo %2: valore \"%3\" invece di \"Sì\" o \"No\"")
                                   .arg(pos)
                                   .arg(QLatin1String(field.name))
                                   .arg(FieldCodec::read(record, field, layout->encoding)));
                }
            });
            // Bytes after the last complete record, fewer than one record's size, count as one
            // finding.
            if (file.trailingBytes() > 0)
                report(*layout,
                       QStringLiteral("frammento di %1 byte dopo l'ultimo record").arg(file.trailingBytes()));
        }
    } catch (const StorageError& e) {
        return storageFailure(c, e);
    }
    c.out << (findings == 0 ? QStringLiteral("Nessun problema trovato.")
                            : QStringLiteral("Problemi trovati: %1.").arg(findings))
          << '\n';
    // A distinct exit code for findings lets a script tell "problems found" apart from a failure
    // to read.
    return findings == 0 ? CliExit::ok : CliExit::finding;
}
