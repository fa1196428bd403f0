// torvale-bench: how fast a search window's scan is, beside a plain read of the same file and an
// SQLite table answering the same question. See docs/performance.md.
#include "BenchSupport.h"
#include "SqliteMirror.h"

#include "archive/ArchiveFile.h"
#include "archive/Cp1252.h"
#include "archive/FieldCodec.h"
#include "archive/Layouts.h"
#include "archive/RecordFilter.h"
#include "archive/StorageError.h"
#include "archive/TextRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace BenchSupport;

struct Dataset {
    const Layout* layout = nullptr;
    std::vector<std::pair<int, QString>> keys; // the two-field filter every contender answers
    QString folder;
    std::unique_ptr<SqliteMirror> sqlite;
    std::vector<qint64> expected;
    QString database;

    QString archivePath() const { return ArchiveFile::pathOf(*layout, folder); }
    std::string name() const { return layout->key; }

    RecordFilter filter() const {
        RecordFilter f(*layout);
        for (const auto& [field, text] : keys)
            f.add(field, text);
        return f;
    }
};

long minorFaults() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// (a) The floor for anything that reads the whole file.
void readBlocks(benchmark::State& state, const Dataset* d) {
    readWholeFile(state, d->archivePath());
}

// (b) What the search window runs: open, scan the mapped records with the filter, close.
void scanFilter(benchmark::State& state, const Dataset* d) {
    const RecordFilter filter = d->filter();
    std::vector<qint64> found;
    qint64 bytes = 0;
    const long faultsBefore = minorFaults();
    for (auto _ : state) {
        ArchiveFile file(*d->layout, d->folder, ArchiveFile::Access::ReadOnly);
        found = filter.positionsIn(file);
        bytes = file.count() * d->layout->recordSize;
    }
    // Tells which page cache the run really had: about one fault per 64 KiB with small pages, one
    // per large folio otherwise.
    state.counters["faults"] =
        static_cast<double>(minorFaults() - faultsBefore) / static_cast<double>(state.iterations());
    if (found != d->expected)
        state.SkipWithError("the scan disagrees with SQLite");
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["matches"] = static_cast<double>(found.size());
}

// For comparison only: instead of mapping the file, one positioned read per record of only the
// bytes the keys need, so the kernel touches one or two of the record's three pages instead of
// mapping and unmapping all of them. `twoStep` reads the narrowest key's field first and the other
// fields only for the records it lets through (5% of the work orders); otherwise one read per record
// covers every key's field, from the first field's start to the last one's end.
void scanPositioned(benchmark::State& state, const Dataset* d, bool twoStep) {
    const RecordFilter filter = d->filter();
    auto keys = d->keys;
    const auto fieldOf = [&](int field) -> const FieldDef& {
        return d->layout->fields[static_cast<std::size_t>(field)];
    };
    std::sort(keys.begin(), keys.end(),
              [&](const auto& a, const auto& b) { return fieldOf(a.first).width < fieldOf(b.first).width; });
    RecordFilter narrowest(*d->layout);
    narrowest.add(keys.front().first, keys.front().second);
    struct Span {
        int begin = 0;
        int end = 0;
    };
    const auto spanOf = [&](auto from, auto to) {
        Span span{d->layout->recordSize, 0};
        for (auto it = from; it != to; ++it) {
            span.begin = std::min(span.begin, fieldOf(it->first).offset);
            span.end = std::max(span.end, fieldOf(it->first).offset + fieldOf(it->first).width);
        }
        return span;
    };
    const Span first = twoStep ? spanOf(keys.begin(), keys.begin() + 1) : spanOf(keys.begin(), keys.end());
    const Span rest = spanOf(keys.begin() + 1, keys.end());
    const qint64 size = d->layout->recordSize;
    // Only the spans read are valid; the filter never looks outside its keys' fields.
    std::vector<char> record(static_cast<std::size_t>(size));
    auto readSpan = [&](int fd, qint64 index, Span span) {
        const auto length = static_cast<std::size_t>(span.end - span.begin);
        return ::pread(fd, record.data() + span.begin, length, index * size + span.begin) ==
               static_cast<ssize_t>(length);
    };
    std::vector<qint64> found;
    for (auto _ : state) {
        found.clear();
        const int fd = ::open(QFile::encodeName(d->archivePath()).constData(), O_RDONLY);
        if (fd < 0) {
            state.SkipWithError("cannot open the archive");
            return;
        }
        const qint64 count = ::lseek(fd, 0, SEEK_END) / size;
        for (qint64 i = 0; i < count; ++i) {
            if (!readSpan(fd, i, first)) {
                state.SkipWithError("cannot read the archive");
                break;
            }
            if (twoStep && (!narrowest.matches(record.data()) || !readSpan(fd, i, rest)))
                continue;
            if (filter.matches(record.data()))
                found.push_back(i + 1);
        }
        ::close(fd);
    }
    if (found != d->expected)
        state.SkipWithError("the positioned scan disagrees with SQLite");
    state.counters["matches"] = static_cast<double>(found.size());
}

// For comparison only: the same filter on decoded text, as a scan that converted every field it
// tests to a string would do it.
void scanDecoded(benchmark::State& state, const Dataset* d) {
    std::vector<std::pair<const FieldDef*, QString>> keys;
    for (const auto& [field, text] : d->keys)
        keys.emplace_back(&d->layout->fields[static_cast<std::size_t>(field)], TextRules::lower(text));
    std::vector<qint64> found;
    for (auto _ : state) {
        found.clear();
        ArchiveFile file(*d->layout, d->folder, ArchiveFile::Access::ReadOnly);
        file.forEachRecordInPlace([&](const char* record, qint64 position) {
            for (const auto& [field, key] : keys)
                if (!TextRules::lower(Cp1252::decode(FieldCodec::stored(record, *field, d->layout->encoding)))
                         .contains(key))
                    return;
            found.push_back(position);
        });
    }
    if (found != d->expected)
        state.SkipWithError("the decoded scan disagrees with SQLite");
    state.counters["matches"] = static_cast<double>(found.size());
}

// (c) SQLite answering the same question from a warm page cache.
void sqliteQuery(benchmark::State& state, Dataset* d, SqliteMirror::Match match) {
    std::vector<qint64> found;
    for (auto _ : state)
        found = d->sqlite->query(d->keys, match);
    if (found != d->expected)
        state.SkipWithError("SQLite disagrees with the scan");
    state.counters["matches"] = static_cast<double>(found.size());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    const QString folder = dataFolder();
    std::vector<std::unique_ptr<Dataset>> datasets;
    try {
        auto add = [&](const Layout& layout, std::vector<std::pair<int, QString>> keys) {
            auto d = std::make_unique<Dataset>();
            d->layout = &layout;
            d->keys = std::move(keys);
            d->folder = folder;
            datasets.push_back(std::move(d));
        };
        add(Layouts::interventi(), {{WorkOrderField::Cliente, QStringLiteral("rossi")},
                                    {WorkOrderField::Data, QStringLiteral("/2024")}});
        add(Layouts::clienti(), {{ClientField::Cognome, QStringLiteral("ross")},
                                 {ClientField::ComuneRes, QStringLiteral("forl")}});
        for (auto& d : datasets) {
            ensureArchive(*d->layout, folder);
            const QString database = QString(folder + u'/' + QLatin1StringView(d->layout->key) + u".sqlite");
            if (!QFile::exists(database))
                std::fprintf(stderr, "building %s ...\n", qPrintable(database));
            d->sqlite = std::make_unique<SqliteMirror>(*d->layout, folder, database);
            d->database = database;
            d->expected = d->sqlite->query(d->keys, SqliteMirror::Match::Instr);
            std::fprintf(
                stderr, "%s: %zu matches; SQL: %s\n", d->layout->key, d->expected.size(),
                qPrintable(d->sqlite->sql({d->keys[0].first, d->keys[1].first}, SqliteMirror::Match::Instr)));
        }
    } catch (const StorageError& e) {
        std::fprintf(stderr, "torvale-bench: %s\n", e.what());
        return 1;
    }

    MedianReporter reporter;
    const Cache caches[] = {Cache::Readahead, Cache::Pages};
    for (const Cache cache : caches) {
        for (auto& d : datasets) {
            warm(d->archivePath(), cache);
            warm(d->database, cache);
            Dataset* p = d.get();
            const std::string n = std::string(nameOf(cache)) + '/' + d->name();
            tune(benchmark::RegisterBenchmark((n + "/a_read_1MiB_blocks").c_str(), readBlocks, p));
            tune(benchmark::RegisterBenchmark((n + "/b_scan_filter").c_str(), scanFilter, p));
            tune(benchmark::RegisterBenchmark((n + "/b_scan_decoded").c_str(), scanDecoded, p));
            tune(benchmark::RegisterBenchmark((n + "/b_pread_span").c_str(), scanPositioned, p, false));
            tune(benchmark::RegisterBenchmark((n + "/b_pread_two_step").c_str(), scanPositioned, p, true));
            tune(benchmark::RegisterBenchmark((n + "/c_sqlite_instr").c_str(), sqliteQuery, p,
                                              SqliteMirror::Match::Instr));
            tune(benchmark::RegisterBenchmark((n + "/c_sqlite_like").c_str(), sqliteQuery, p,
                                              SqliteMirror::Match::Like));
            // One file's cache is set up at a time, so each dataset runs right after its own warming.
            benchmark::RunSpecifiedBenchmarks(&reporter);
            benchmark::ClearRegisteredBenchmarks();
        }
    }
    benchmark::Shutdown();

    std::printf(
        "\nMedians: scan/read (target <= 0.50), scan/sqlite_instr and scan/sqlite_like (target <= 1.00)\n");
    for (const Cache cache : caches) {
        for (auto& d : datasets) {
            const std::string n = std::string(nameOf(cache)) + '/' + d->name();
            auto median = [&](const char* what) { return reporter.median(n + "/" + what); };
            const double scan = median("b_scan_filter");
            const double read = median("a_read_1MiB_blocks");
            const double instr = median("c_sqlite_instr");
            const double like = median("c_sqlite_like");
            if (scan > 0 && read > 0 && instr > 0 && like > 0)
                std::printf("  %-22s scan %7.1f ms   scan/read %.2f   scan/sqlite_instr %.2f   "
                            "scan/sqlite_like %.2f\n",
                            n.c_str(), scan, scan / read, scan / instr, scan / like);
        }
    }
    return 0;
}
