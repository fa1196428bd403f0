// torvale-cli search and the other list commands: the lines the search windows and the summary lists
// show, built by the same code as those windows, for scripts and for checking a shop's archive from a
// terminal. The archive is opened read-only: a missing one lists nothing and is not created.
#include "archive/ArchiveFile.h"
#include "archive/ClientLists.h"
#include "archive/FleetLists.h"
#include "archive/Layouts.h"
#include "archive/SearchList.h"
#include "archive/StorageError.h"
#include "archive/WorkOrderLists.h"
#include "cli/CliText.h"
#include "cli/Commands.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace {

// One archive's search window, as the command line runs it.
struct Search {
    const Layout& (*layout)();
    const SearchList::Keys& (*keys)();
    void (*lines)(ArchiveFile& archive, const RecordFilter& filter, QStringList& into);
    QString (*countText)(qsizetype lines);
};

const std::array<Search, 3>& searches() {
    static const std::array<Search, 3> all = {{
        {&Layouts::interventi, &WorkOrderLists::searchKeys,
         [](ArchiveFile& a, const RecordFilter& f, QStringList& into) { WorkOrderLists::search(a, f, into); },
         &WorkOrderLists::countText},
        {&Layouts::clienti, &ClientLists::searchKeys,
         [](ArchiveFile& a, const RecordFilter& f, QStringList& into) { ClientLists::search(a, f, into); },
         &ClientLists::countText},
        {&Layouts::autoparco, &FleetLists::searchKeys,
         [](ArchiveFile& a, const RecordFilter& f, QStringList& into) { FleetLists::search(a, f, into); },
         &FleetLists::countText},
    }};
    return all;
}

// The lines `list` gives on the archive of `layout` in `folder`; nothing after printing why.
template <class List>
std::optional<QStringList> listLines(CliContext& c, const QString& folder, const Layout& layout,
                                     List&& list) {
    if (!QFileInfo(folder).isDir()) {
        c.err << "Cartella non trovata: " << folder << '\n';
        return std::nullopt;
    }
    const QString path = QDir(folder).absolutePath();
    QStringList lines;
    try {
        if (QFileInfo::exists(ArchiveFile::pathOf(layout, path))) {
            ArchiveFile archive(layout, path, ArchiveFile::Access::ReadOnly);
            list(archive, lines);
        }
    } catch (const StorageError& e) {
        storageFailure(c, e);
        return std::nullopt;
    }
    return lines;
}

void printLines(CliContext& c, const QStringList& lines) {
    // A field's line breaks would split its record's line in two: they show as escapes.
    for (const QString& line : lines)
        c.out << CliText::escapeControls(line) << '\n';
}

QString searchUsage(const Search& search) {
    QString usage =
        QStringLiteral("Uso: torvale-cli search CARTELLA %1").arg(QLatin1StringView(search.layout().key));
    for (const SearchList::Key& key : search.keys())
        usage += QStringLiteral(" [--%1=TESTO]").arg(QLatin1StringView(key.name));
    return usage;
}

QString allSearchUsages() {
    QStringList usages;
    for (const Search& search : searches())
        usages.append(searchUsage(search));
    return usages.join(u'\n');
}

} // namespace

QString searchKeysHelp() {
    QString help;
    for (const Search& search : searches()) {
        QStringList names;
        for (const SearchList::Key& key : search.keys())
            names.append(QLatin1StringView(key.name));
        help += QStringLiteral("  %1: %2\n").arg(QLatin1StringView(search.layout().key), names.join(u", "));
    }
    return help;
}

int runSearch(CliContext& c) {
    const Search* search = nullptr;
    for (const Search& s : searches())
        if (c.args.size() >= 2 && c.args[1] == QLatin1StringView(s.layout().key))
            search = &s;
    if (!search) {
        c.err << allSearchUsages() << '\n';
        return CliExit::error;
    }
    SearchList::Texts texts;
    const SearchList::Keys& keys = search->keys();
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
            c.err << "Argomento non valido: " << arg << '\n' << searchUsage(*search) << '\n';
            return CliExit::error;
        }
    }
    const RecordFilter filter = SearchList::filter(search->layout(), keys, texts);
    const auto lines =
        listLines(c, c.args[0], search->layout(),
                  [&](ArchiveFile& archive, QStringList& into) { search->lines(archive, filter, into); });
    if (!lines)
        return CliExit::error;
    printLines(c, *lines);
    c.out << search->countText(lines->size()) << '\n';
    return CliExit::ok;
}

namespace {

// A summary list without keys or count: its lines only.
template <class List> int runSummary(CliContext& c, const char* command, const Layout& layout, List&& list) {
    if (c.args.size() != 1) {
        c.err << "Uso: torvale-cli " << command << " CARTELLA\n";
        return CliExit::error;
    }
    const auto lines = listLines(c, c.args[0], layout, std::forward<List>(list));
    if (!lines)
        return CliExit::error;
    printLines(c, *lines);
    return CliExit::ok;
}

} // namespace

int runUnpaid(CliContext& c) {
    return runSummary(c, "unpaid", Layouts::interventi(),
                      [](ArchiveFile& archive, QStringList& into) { WorkOrderLists::unpaid(archive, into); });
}

int runCallBack(CliContext& c) {
    return runSummary(c, "callback", Layouts::clienti(),
                      [](ArchiveFile& archive, QStringList& into) { ClientLists::callBack(archive, into); });
}
