// torvale-genarchive: writes a large archive for benchmarks and for trying the windows on a
// realistic amount of data.
#include "ArchiveGenerator.h"

#include "archive/Layouts.h"
#include "archive/StorageError.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    bool countOk = false;
    // Starts true because the seed is optional; without a fourth argument the seed is 1252.
    bool seedOk = true;
    const Layout* layout = args.size() >= 3 ? Layouts::byKey(args[0]) : nullptr;
    const qint64 count = args.size() >= 3 ? args[1].toLongLong(&countOk) : 0;
    const quint64 seed = args.size() >= 4 ? args[3].toULongLong(&seedOk) : 1252;
    // Rejects a missing or unknown layout, a non-numeric or negative count, an unparsable seed and
    // more than four arguments, with exit code 2. For example, "clienti 500 out" passes and uses
    // seed 1252.
    if (!layout || !countOk || count < 0 || !seedOk || args.size() > 4) {
        std::fprintf(stderr, "usage: torvale-genarchive interventi|clienti|autoparco RECORDS FOLDER [SEED]\n"
                             "Writes RECORDS generated records into FOLDER under the archive's own name.\n");
        return 2;
    }
    try {
        ArchiveGenerator::write(*layout, count, args[2], seed);
    } catch (const StorageError& e) {
        // Storage failures exit with 1, so they stay distinct from usage errors (2).
        std::fprintf(stderr, "torvale-genarchive: %s\n", e.what());
        return 1;
    }
    std::printf("%lld records of %d bytes written to %s/%s\n", static_cast<long long>(count),
                layout->recordSize, qPrintable(args[2]), layout->fileName);
    return 0;
}
