// torvale-sortbench: the client and vehicle lists, which show their lines sorted. How long a search
// takes to list and sort its lines, beside a plain read of the file and beside the sqlite3 program
// answering the same question, ORDER BY included, from a table of the same records; and torvale-cli
// doing the same from the command line. See docs/performance.md.
#include "BenchSupport.h"
#include "SqliteMirror.h"

#include "archive/ArchiveFile.h"
#include "archive/ClientLists.h"
#include "archive/FleetLists.h"
#include "archive/Layouts.h"
#include "archive/StorageError.h"
#include "archive/SummaryScan.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

using namespace BenchSupport;

// One list window with the question every contender answers: its keys filled in as a user would
// ("filtered"), or left empty, which lists every record ("all").
struct List {
    const Layout* layout;
    const SummaryLine* line;
    const SearchList::Keys* keys;
    void (*search)(ArchiveFile& archive, const RecordFilter& filter, SummaryLines& into);
    SearchList::Texts texts;
    QString folder;
    QString database;
    qsizetype filteredLines = 0;
    qsizetype allLines = 0;

    std::string name() const { return layout->key; }
    RecordFilter filter(bool all) const {
        return SearchList::filter(*layout, *keys, all ? SearchList::Texts{} : texts);
    }
    SummaryLines lines(bool all) const {
        SummaryLines out;
        ArchiveFile archive(*layout, folder, ArchiveFile::Access::ReadOnly);
        search(archive, filter(all), out);
        return out;
    }

    // The same question for the sqlite3 program: the line built in SQL from the same columns, the
    // same keys, sorted by the line with a to z folded (SQLite's upper() folds only those), equal
    // lines in record order.
    QString sql(bool all) const {
        auto literal = [](QString text) {
            return QString(u'\'' + text.replace(u'\'', QStringLiteral("''")) + u'\'');
        };
        auto trimmed = [&](int field) {
            return QString(u"trim(" +
                           QLatin1StringView(layout->fields[static_cast<std::size_t>(field)].name) + u')');
        };
        QStringList parts;
        for (const SummaryLine::Column& c : line->columns()) {
            QString text = trimmed(c.field);
            if (c.then != -1)
                text = QString(text + u" || ' ' || " + trimmed(c.then));
            if (c.width > 0)
                text = QStringLiteral("substr(%1 || '%2', 1, %3)")
                           .arg(text, QString(c.width, u' '))
                           .arg(c.width);
            if (!c.caption.isEmpty())
                parts.append(literal(c.caption));
            parts.append(text);
        }
        QStringList conditions;
        for (std::size_t i = 0; i < keys->size() && !all; ++i)
            if (!texts[i].isEmpty())
                conditions.append(QStringLiteral("instr(lower(%1), %2) > 0")
                                      .arg(QLatin1StringView((*keys)[i].name), literal(texts[i].toLower())));
        return QStringLiteral("SELECT %1 AS line FROM %2%3 ORDER BY upper(line), rowid;")
            .arg(parts.join(QStringLiteral(" || ")), QLatin1StringView(layout->key),
                 conditions.isEmpty() ? QString()
                                      : QString(u" WHERE " + conditions.join(QStringLiteral(" AND "))));
    }

    QStringList sqliteArgs(bool all) const { return {QStringLiteral("-readonly"), database, sql(all)}; }

    QStringList cliArgs(bool all) const {
        QStringList args = {QStringLiteral("search"), folder, QLatin1StringView(layout->key)};
        for (std::size_t i = 0; i < keys->size() && !all; ++i)
            if (!texts[i].isEmpty())
                args.append(QStringLiteral("--%1=%2").arg(QLatin1StringView((*keys)[i].name), texts[i]));
        return args;
    }
};

// Runs `program` with `args`, its output thrown away, as a shell would; the exit status.
int runQuietly(const QString& program, const QStringList& args) {
    std::vector<QByteArray> bytes = {QFile::encodeName(program)};
    for (const QString& a : args)
        bytes.push_back(a.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        ::waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

void a_read_1MiB_blocks(benchmark::State& state, const List* l) {
    readWholeFile(state, ArchiveFile::pathOf(*l->layout, l->folder));
}

// What Cerca runs: open, scan, build the lines of the records listed, sort them, close.
void b_search_sorted(benchmark::State& state, const List* l, bool all) {
    SummaryLines lines;
    for (auto _ : state)
        lines = l->lines(all);
    state.counters["lines"] = static_cast<double>(lines.size());
    if (lines.size() != (all ? l->allLines : l->filteredLines))
        state.SkipWithError("the search disagrees with sqlite3");
}

// The same without the sort, to tell what sorting costs.
void b_all_unsorted(benchmark::State& state, const List* l) {
    SummaryLines lines;
    for (auto _ : state) {
        lines.clear();
        ArchiveFile archive(*l->layout, l->folder, ArchiveFile::Access::ReadOnly);
        SummaryScan::collect(archive, l->filter(true), *l->line, lines);
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}

// The sort alone, on the lines of every record in archive order.
void b_sort_only(benchmark::State& state, const List* l) {
    SummaryLines unsorted;
    {
        ArchiveFile archive(*l->layout, l->folder, ArchiveFile::Access::ReadOnly);
        SummaryScan::collect(archive, l->filter(true), *l->line, unsorted);
    }
    for (auto _ : state) {
        state.PauseTiming();
        SummaryLines lines = unsorted;
        state.ResumeTiming();
        lines.sort();
        benchmark::DoNotOptimize(lines.bytes(0).data());
    }
}

// The call-back list: every client's flag tested, the flagged ones' lines built and sorted.
void b_callback_sorted(benchmark::State& state, const List* l) {
    SummaryLines lines;
    for (auto _ : state) {
        lines.clear();
        ArchiveFile archive(*l->layout, l->folder, ArchiveFile::Access::ReadOnly);
        ClientLists::callBack(archive, lines);
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}

void c_sqlite3_program(benchmark::State& state, const List* l, bool all) {
    const QStringList args = l->sqliteArgs(all);
    for (auto _ : state)
        if (runQuietly(QStringLiteral("sqlite3"), args) != 0)
            state.SkipWithError("sqlite3 failed");
}

void d_torvale_cli(benchmark::State& state, const List* l, bool all) {
    const QStringList args = l->cliArgs(all);
    for (auto _ : state)
        if (runQuietly(QStringLiteral(TORVALE_CLI), args) != 0)
            state.SkipWithError("torvale-cli failed");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QString folder = dataFolder();
    std::vector<std::unique_ptr<List>> lists;
    try {
        auto add = [&](const Layout& layout, const SummaryLine& line, const SearchList::Keys& keys,
                       void (*search)(ArchiveFile&, const RecordFilter&, SummaryLines&),
                       std::initializer_list<std::pair<int, QString>> texts) {
            auto l = std::make_unique<List>(List{&layout, &line, &keys, search, {}, folder, {}});
            for (const auto& [index, text] : texts)
                l->texts[static_cast<std::size_t>(index)] = text;
            ensureArchive(layout, folder);
            l->database = QString(folder + u'/' + QLatin1StringView(layout.key) + u".sqlite");
            SqliteMirror mirror(layout, folder, l->database); // built once, when missing or older
            warm(ArchiveFile::pathOf(layout, folder), Cache::Readahead);
            warm(l->database, Cache::Readahead);
            for (const bool all : {false, true}) {
                const qsizetype ours = l->lines(all).size();
                const qsizetype theirs =
                    linesPrinted(QStringLiteral("sqlite3"), l->sqliteArgs(all)).value_or(-1);
                const qsizetype cli =
                    linesPrinted(QStringLiteral(TORVALE_CLI), l->cliArgs(all)).value_or(0) - 1;
                std::fprintf(stderr, "%s, %s: %lld lines, sqlite3 %lld, torvale-cli %lld\n  %s\n", layout.key,
                             all ? "all" : "filtered", static_cast<long long>(ours),
                             static_cast<long long>(theirs), static_cast<long long>(cli),
                             qPrintable(l->sql(all)));
                if (theirs != ours || cli != ours)
                    throw StorageError("the contenders disagree");
                (all ? l->allLines : l->filteredLines) = ours;
            }
            lists.push_back(std::move(l));
        };
        // Keys 0 and 4 of the client search are Cognome and ComuneRes; 2 and 6 of the vehicle search
        // Marca and Autista (the owner).
        add(Layouts::clienti(), ClientLists::searchLine(), ClientLists::searchKeys(), &ClientLists::search,
            {{0, QStringLiteral("ross")}, {4, QStringLiteral("forl")}});
        add(Layouts::autoparco(), FleetLists::searchLine(), FleetLists::searchKeys(), &FleetLists::search,
            {{2, QStringLiteral("fiat")}, {6, QStringLiteral("ros")}});
    } catch (const StorageError& e) {
        std::fprintf(stderr, "torvale-sortbench: %s\n", e.what());
        return 1;
    }

    for (const auto& l : lists) {
        const List* p = l.get();
        const std::string n = l->name();
        tune(benchmark::RegisterBenchmark((n + "/a_read_1MiB_blocks").c_str(), a_read_1MiB_blocks, p));
        tune(benchmark::RegisterBenchmark((n + "/b_search_sorted").c_str(), b_search_sorted, p, false));
        tune(benchmark::RegisterBenchmark((n + "/b_all_sorted").c_str(), b_search_sorted, p, true));
        tune(benchmark::RegisterBenchmark((n + "/b_all_unsorted").c_str(), b_all_unsorted, p));
        tune(benchmark::RegisterBenchmark((n + "/b_sort_only").c_str(), b_sort_only, p));
        if (l->layout == &Layouts::clienti())
            tune(benchmark::RegisterBenchmark((n + "/b_callback_sorted").c_str(), b_callback_sorted, p));
        tune(benchmark::RegisterBenchmark((n + "/c_sqlite3_search").c_str(), c_sqlite3_program, p, false));
        tune(benchmark::RegisterBenchmark((n + "/c_sqlite3_all").c_str(), c_sqlite3_program, p, true));
        tune(benchmark::RegisterBenchmark((n + "/d_torvale_cli_search").c_str(), d_torvale_cli, p, false));
        tune(benchmark::RegisterBenchmark((n + "/d_torvale_cli_all").c_str(), d_torvale_cli, p, true));
    }
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nMedians: our search and sort / the sqlite3 program (target <= 1.00)\n");
    for (const auto& l : lists) {
        const std::string n = l->name();
        for (const auto& [ours, theirs] :
             {std::pair{"b_search_sorted", "c_sqlite3_search"}, std::pair{"b_all_sorted", "c_sqlite3_all"},
              std::pair{"d_torvale_cli_search", "c_sqlite3_search"},
              std::pair{"d_torvale_cli_all", "c_sqlite3_all"}}) {
            const double a = reporter.median(n + '/' + ours);
            const double b = reporter.median(n + '/' + theirs);
            if (a > 0 && b > 0)
                std::printf("  %-10s %-21s %8.1f ms   %-17s %8.1f ms   ratio %.2f\n", n.c_str(), ours, a,
                            theirs, b, a / b);
        }
    }
    return 0;
}
