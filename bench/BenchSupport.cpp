/*
 * Shared helpers for the benchmark programs. They find the data folder, generate each archive when
 * it is not there at its exact full size, bring the page cache to a known state before a run, and
 * time a plain whole-file read as a floor. They also run an external program and count its output
 * lines, apply common repetition settings, and wrap the console reporter so it keeps each
 * benchmark's median. An archive must exist, through ensureArchive, before warm opens it.
 */
#include "BenchSupport.h"

#include "ArchiveGenerator.h"

#include "archive/ArchiveFile.h"
#include "archive/StorageError.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {
// One MiB per read call, used both by warm's readahead pass and by the floor read.
constexpr qint64 blockBytes = 1024 * 1024;
} // namespace

namespace BenchSupport {

QString dataFolder() {
    // An empty variable counts as unset. A relative path is resolved against the current
    // directory.
    const QByteArray fromEnv = qgetenv("TORVALE_BENCH_DATA");
    return QDir(fromEnv.isEmpty() ? QStringLiteral(TORVALE_BENCH_DEFAULT_DATA)
                                  : QString::fromLocal8Bit(fromEnv))
        .absolutePath();
}

void ensureArchive(const Layout& layout, const QString& folder) {
    // A missing file reports size 0, so it is generated; so is one of any other size. A file of
    // exactly 100,000 records is kept as it is.
    if (QFileInfo(ArchiveFile::pathOf(layout, folder)).size() == recordsPerArchive * layout.recordSize)
        return;
    std::fprintf(stderr, "generating %lld records into %s ...\n", static_cast<long long>(recordsPerArchive),
                 qPrintable(ArchiveFile::pathOf(layout, folder)));
    QDir().mkpath(folder);
    ArchiveGenerator::write(layout, recordsPerArchive, folder);
}

const char* nameOf(Cache cache) {
    return cache == Cache::Readahead ? "readahead" : "4k_pages";
}

// fdatasync and DONTNEED first drop the cached pages. RANDOM advice with 4 KiB reads then turns
// off readahead, while SEQUENTIAL with 1 MiB reads allows it. Reading stops at end of file or at
// the first error.
void warm(const QString& path, Cache cache) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        throw StorageError("cannot read " + path.toStdString());
    ::fdatasync(fd); // only clean pages can be dropped
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    const bool pages = cache == Cache::Pages;
    ::posix_fadvise(fd, 0, 0, pages ? POSIX_FADV_RANDOM : POSIX_FADV_SEQUENTIAL);
    const std::size_t size = pages ? 4096 : blockBytes;
    std::vector<char> block(size);
    while (::read(fd, block.data(), size) > 0) {
    }
    ::close(fd);
}

// The total is reset on every iteration, so the byte rate uses one full pass times the iteration
// count. An unbuffered QFile reads straight into the block.
void readWholeFile(benchmark::State& state, const QString& path) {
    QByteArray block(blockBytes, Qt::Uninitialized);
    qint64 total = 0;
    for (auto _ : state) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            state.SkipWithError("cannot open the archive");
            return;
        }
        qint64 n;
        total = 0;
        while ((n = f.read(block.data(), blockBytes)) > 0)
            total += n;
        benchmark::DoNotOptimize(block.data());
    }
    state.SetBytesProcessed(state.iterations() * total);
}

// Waits with no time limit. It counts newline characters, so a last line without one is not
// counted, and standard error is never read.
std::optional<qsizetype> linesPrinted(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput().count('\n');
}

// Each of the five repetitions runs for at least half a second. Only the aggregates are printed.
benchmark::internal::Benchmark* tune(benchmark::internal::Benchmark* b) {
    return b->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(0.5)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

MedianReporter::MedianReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

// The median aggregate is recorded. A plain iteration run is recorded too when there is at most
// one repetition, so an untuned benchmark still gets a value. Runs with the same function name
// overwrite earlier values.
void MedianReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs)
        if (run.aggregate_name == "median" || (run.run_type == Run::RT_Iteration && run.repetitions <= 1))
            m_medians[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
}

double MedianReporter::median(const std::string& name) const {
    const auto it = m_medians.find(name);
    return it == m_medians.end() ? 0.0 : it->second;
}

} // namespace BenchSupport
