// torvale-cli export: the spreadsheet file of the client or vehicle archive, byte for byte the one
// the export window writes, for scripts and for shops that export every night. The archive is opened
// read-only: a missing one exports a header row and is not created.
#include "archive/ArchiveFile.h"
#include "archive/StorageError.h"
#include "cli/Commands.h"
#include "export/ExportDocument.h"
#include "export/ExportTable.h"

#include <QDir>
#include <QFileInfo>

int runExport(CliContext& c) {
    const QStringList& a = c.args;
    const ExportSheet* sheet = a.size() >= 2 ? ExportSheets::byKey(a[1]) : nullptr;
    const bool withOutput = a.size() == 4 && a[2] == QLatin1StringView("--output");
    if (!sheet || (a.size() != 2 && !withOutput)) {
        c.err << "Uso: torvale-cli export CARTELLA clienti|autoparco [--output FILE]\n";
        return CliExit::error;
    }
    if (!QFileInfo(a[0]).isDir()) {
        c.err << "Cartella non trovata: " << a[0] << '\n';
        return CliExit::error;
    }
    const QString folder = QDir(a[0]).absolutePath();
    const QString path =
        withOutput ? QFileInfo(a[3]).absoluteFilePath() : ExportDocument::pathIn(*sheet, folder);
    if (refusedOutput(c, path, ExportDocument::fileKind))
        return CliExit::error;

    ExportTable table(*sheet);
    try {
        if (QFileInfo::exists(ArchiveFile::pathOf(*sheet->layout, folder))) {
            ArchiveFile archive(*sheet->layout, folder, ArchiveFile::Access::ReadOnly);
            table.load(archive);
        }
    } catch (const StorageError& e) {
        // Half an archive in the file would pass for all of it: nothing is written.
        return storageFailure(c, e);
    }
    try {
        ExportDocument::write(table, path);
    } catch (const StorageError& e) {
        c.err << "Impossibile esportare i dati in " << path << ": " << e.message() << '\n';
        return CliExit::error;
    }
    c.out << "Schede esportate: " << table.rowCount() << ", nel file " << path << '\n';
    return CliExit::ok;
}
