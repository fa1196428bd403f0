// torvale-cli search and unpaid: the lines the work-order search and the unpaid-sheets list show,
// built by the same code as those windows, for scripts and for checking a shop's archive from a
// terminal. The archive is opened read-only: a missing one lists nothing and is not created.
#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/StorageError.h"
#include "archive/WorkOrderLists.h"
#include "cli/CliText.h"
#include "cli/Commands.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace {

// The lines `list` gives on the work-order archive of `folder`; nothing after printing why.
template <class List>
std::optional<QStringList> listLines(CliContext& c, const QString& folder, List&& list) {
    if (!QFileInfo(folder).isDir()) {
        c.err << "Cartella non trovata: " << folder << '\n';
        return std::nullopt;
    }
    const QString path = QDir(folder).absolutePath();
    QStringList lines;
    try {
        if (QFileInfo::exists(ArchiveFile::pathOf(Layouts::interventi(), path))) {
            ArchiveFile archive(Layouts::interventi(), path, ArchiveFile::Access::ReadOnly);
            list(archive, lines);
        }
    } catch (const StorageError& e) {
        c.err << "Archivio non leggibile: " << QString::fromLocal8Bit(e.what()) << '\n';
        return std::nullopt;
    }
    return lines;
}

void printLines(CliContext& c, const QStringList& lines) {
    // A field's line breaks would split its record's line in two: they show as escapes.
    for (const QString& line : lines)
        c.out << CliText::escapeControls(line) << '\n';
}

QString searchUsage() {
    QString usage = QStringLiteral("Uso: torvale-cli search CARTELLA interventi");
    for (const WorkOrderLists::SearchKey& key : WorkOrderLists::searchKeys())
        usage += QStringLiteral(" [--%1=TESTO]").arg(QLatin1StringView(key.name));
    return usage;
}

} // namespace

int runSearch(CliContext& c) {
    if (c.args.size() < 2 || c.args[1] != QLatin1StringView("interventi")) {
        c.err << searchUsage() << '\n';
        return CliExit::error;
    }
    std::array<QString, 10> texts;
    const auto& keys = WorkOrderLists::searchKeys();
    for (const QString& arg : c.args.mid(2)) {
        bool known = false;
        for (std::size_t i = 0; i < keys.size() && !known; ++i) {
            const QString prefix = QStringLiteral("--%1=").arg(QLatin1StringView(keys[i].name));
            if (arg.startsWith(prefix)) {
                // As typed, blanks included: the search box takes the text untrimmed.
                texts[i] = arg.mid(prefix.size());
                known = true;
            }
        }
        if (!known) {
            c.err << "Argomento non valido: " << arg << '\n' << searchUsage() << '\n';
            return CliExit::error;
        }
    }
    const RecordFilter filter = WorkOrderLists::searchFilter(texts);
    const auto lines = listLines(c, c.args[0], [&](ArchiveFile& archive, QStringList& into) {
        WorkOrderLists::search(archive, filter, into);
    });
    if (!lines)
        return CliExit::error;
    printLines(c, *lines);
    c.out << WorkOrderLists::countText(lines->size()) << '\n';
    return CliExit::ok;
}

int runUnpaid(CliContext& c) {
    if (c.args.size() != 1) {
        c.err << "Uso: torvale-cli unpaid CARTELLA\n";
        return CliExit::error;
    }
    const auto lines = listLines(
        c, c.args[0], [](ArchiveFile& archive, QStringList& into) { WorkOrderLists::unpaid(archive, into); });
    if (!lines)
        return CliExit::error;
    printLines(c, *lines);
    return CliExit::ok;
}
