#pragma once

#include "archive/Layout.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

// What every benchmark program shares: where the large archives live, how they are made, how the
// page cache is put into a known state, the plain-read floor and the repetition settings.
namespace BenchSupport {

inline constexpr qint64 recordsPerArchive = 100000;

// $TORVALE_BENCH_DATA, or bench-data/ at the top of the source tree.
QString dataFolder();

// Writes the generated archive of `layout` into `folder` unless it is there at full size.
void ensureArchive(const Layout& layout, const QString& folder);

// How the warm page cache holds a file. The mapped scan pays per page-table entry, so this decides
// its cost far more than anything in our code; a read and SQLite pay per byte copied and care less.
enum class Cache {
    Readahead, // read from disk with the kernel's readahead: large folios, as after the first search
    Pages,     // filled 4 KiB at a time without readahead: one small page each, as after many small writes
};

const char* nameOf(Cache cache);

// Drops the file from the page cache and reads it back in the given way, so every run starts from
// the same warm state whatever happened to the file before. Throws StorageError.
void warm(const QString& path, Cache cache);

// The floor for anything that reads the whole file: 1 MiB read calls, nothing looked at.
void readWholeFile(benchmark::State& state, const QString& path);

// Runs `program` with `args` and counts the lines it prints; nothing when it cannot run or fails.
std::optional<qsizetype> linesPrinted(const QString& program, const QStringList& args);

// Milliseconds, wall time, five repetitions reported as aggregates.
benchmark::internal::Benchmark* tune(benchmark::internal::Benchmark* b);

// The console's report, keeping the median of every benchmark (by name) so that a program can print
// the ratios that matter at the end.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter();
    void ReportRuns(const std::vector<Run>& runs) override;
    // The median in milliseconds, or 0 when `name` did not run.
    double median(const std::string& name) const;

private:
    std::map<std::string, double> m_medians;
};

} // namespace BenchSupport
