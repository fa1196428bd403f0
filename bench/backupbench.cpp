// torvale-backupbench: one backup of the 100,000-sheet archive (with whatever other shop files the
// data folder holds), timed against `zip -1` on the same files, with the progress reports it makes on the
// way. Runs once: a gigabyte is too heavy to repeat on a shared machine. The cache is warmed the same way
// before each contender.
#include "BenchSupport.h"

#include "archive/Layouts.h"
#include "backup/Backup.h"
#include "backup/BackupError.h"
#include "backup/ShopFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>

namespace {

// Reads every shop file in the folder into the page cache with readahead. It is called right
// before each contender, so zip and the backup start from the same cache state.
void warmAll(const QString& folder) {
    for (const ShopFiles::File& file : ShopFiles::list(folder))
        BenchSupport::warm(QDir(folder).filePath(file.name), BenchSupport::Cache::Readahead);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString folder = BenchSupport::dataFolder();
    BenchSupport::ensureArchive(Layouts::interventi(), folder);
    const QString out = QDir(folder).filePath(QStringLiteral("copie-bench"));
    // Starts from an empty output folder, so archives from an earlier run neither count in the
    // sizes printed nor collide with the new names.
    QDir(out).removeRecursively();
    QDir().mkpath(out);

    QStringList names;
    qint64 bytes = 0;
    for (const ShopFiles::File& file : ShopFiles::list(folder)) {
        names << file.name;
        bytes += file.size;
    }
    std::printf("%lld files, %.1f MB\n", static_cast<long long>(names.size()), bytes / 1e6);

    warmAll(folder);
    QElapsedTimer timer;
    timer.start();
    QProcess zip;
    zip.setWorkingDirectory(folder);
    // Runs from the data folder so the plain file names resolve there. -1 is zip's fastest deflate
    // level, and -q keeps its listing out of the timing.
    zip.start(QStringLiteral("zip"), QStringList{QStringLiteral("-1"), QStringLiteral("-q"),
                                                 QDir(out).filePath(QStringLiteral("zip-1.zip"))} +
                                         names);
    // -1 means no timeout. The measured time includes starting the process.
    zip.waitForFinished(-1);
    const qint64 zipMs = timer.elapsed();
    std::printf("zip -1:  %7.2f s, %.1f MB (exit %d)\n", zipMs / 1e3,
                QFileInfo(QDir(out).filePath(QStringLiteral("zip-1.zip"))).size() / 1e6, zip.exitCode());

    warmAll(folder);
    QString lastStep;
    qint64 lastReport = 0;
    qint64 longestGap = 0;
    int reports = 0;
    QStringList steps;
    timer.restart();
    try {
        const Backup::Created created = Backup::create(
            folder, out, QDateTime::currentDateTime(), [&](const QString& step, qint64, qint64) {
                const qint64 at = timer.elapsed();
                longestGap = std::max(longestGap, at - lastReport);
                lastReport = at;
                ++reports;
                // A step is listed at its first report. It is listed again only if another step
                // reported in between.
                if (step != lastStep) {
                    steps << QStringLiteral("%1 from %2 s").arg(step).arg(at / 1e3, 0, 'f', 2);
                    lastStep = step;
                }
            });
        const qint64 ms = timer.elapsed();
        std::printf("backup:  %7.2f s, %.1f MB, %.2f x zip -1\n", ms / 1e3,
                    QFileInfo(created.path).size() / 1e6, double(ms) / double(std::max<qint64>(zipMs, 1)));
    } catch (const BackupError& e) {
        // On failure the output folder is left in place and the exit code is 1.
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    std::printf("progress: %d reports, longest gap %.2f s\n", reports, longestGap / 1e3);
    for (const QString& step : steps)
        std::printf("  %s\n", qPrintable(step));
    QDir(out).removeRecursively();
    return 0;
}
