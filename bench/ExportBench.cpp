// torvale-exportbench: the spreadsheet export of 100,000 clients and 100,000 vehicles (the core and
// the window's grid), and the
// fleet's due dates beside the sqlite3 command-line program answering the same question from a
// table of the same vehicles. See docs/performance.md.
#include "BenchSupport.h"
#include "SqliteMirror.h"

#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/StorageError.h"
#include "export/ExportDocument.h"
#include "export/ExportTable.h"
#include "export/ExportTableModel.h"
#include "export/TfrmExpAutoparco.h"
#include "export/TfrmExpClienti.h"
#include "fleetcore/DueDates.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QFile>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using namespace BenchSupport;

QString folder;
QString vehicleDatabase;
// A day inside the span of the generated due dates (2020 to 2027).
const QDate today(2024, 6, 15);

ExportTable loadedTable(const ExportSheet& sheet) {
    ExportTable table(sheet);
    ArchiveFile archive(*sheet.layout, folder, ArchiveFile::Access::ReadOnly);
    table.load(archive);
    return table;
}

// The window opening: one scan of the archive into the table of cells.
void a_table(benchmark::State& state, const ExportSheet* sheet) {
    qsizetype rows = 0;
    for (auto _ : state)
        rows = loadedTable(*sheet).rowCount();
    state.counters["rows"] = static_cast<double>(rows);
}

// Esporta: the whole document built in one buffer from the table.
void b_document(benchmark::State& state, const ExportSheet* sheet) {
    const ExportTable table = loadedTable(*sheet);
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = ExportDocument::build(table).size();
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

// What the command line runs: table, document, and the file written through a temporary copy.
void c_export_file(benchmark::State& state, const ExportSheet* sheet) {
    const QString path = QString(folder + QStringLiteral("/bench-export.xls"));
    for (auto _ : state)
        ExportDocument::write(loadedTable(*sheet), path);
    QFile::remove(path);
}

// The export window opening on the archive: the table read, the grid's model reset over it and the
// rows in view painted. The grid asks only for the cells it paints.
void f_window(benchmark::State& state, const ExportSheet* sheet) {
    ProgramFolder::setPath(folder);
    int rows = 0;
    for (auto _ : state) {
        std::unique_ptr<ExportWindow> window;
        if (sheet == &ExportSheets::clienti())
            window = std::make_unique<TfrmExpClienti>();
        else
            window = std::make_unique<TfrmExpAutoparco>();
        window->show();
        benchmark::DoNotOptimize(window->grdRecords->viewport()->grab());
        rows = window->model().rowCount();
    }
    ProgramFolder::setPath({});
    state.counters["rows"] = rows;
}

// What "scadenze" runs: the due dates thirty days either way, sorted, as lines.
void d_due_dates(benchmark::State& state) {
    qsizetype lines = 0;
    for (auto _ : state) {
        ArchiveFile archive(Layouts::autoparco(), folder, ArchiveFile::Access::ReadOnly);
        lines = DueDates::lines(DueDates::collect(archive, today)).size();
    }
    state.counters["lines"] = static_cast<double>(lines);
}

// The same question put to the sqlite3 program: every due date of the window with the vehicle's
// plate, make and model, owner and telephone, sorted by date, plate and kind.
QString dueDatesSql() {
    const QString from = today.addDays(-DueDates::defaultDays).toString(QStringLiteral("yyyyMMdd"));
    const QString to = today.addDays(DueDates::defaultDays).toString(QStringLiteral("yyyyMMdd"));
    return QStringLiteral(
               "WITH d(pos, kind, k, txt) AS ("
               "SELECT rowid, 'Revisione', 0, trim(ScadRevisione) FROM autoparco UNION ALL "
               "SELECT rowid, 'Tagliando', 1, trim(ScadTagliando) FROM autoparco UNION ALL "
               "SELECT rowid, 'Assicurazione', 2, trim(ScadAssicurazione) FROM autoparco UNION ALL "
               "SELECT rowid, 'Bollo', 3, trim(ScadBollo) FROM autoparco), "
               "w AS (SELECT pos, kind, k, txt, substr(txt, 7, 4) || substr(txt, 4, 2) || substr(txt, 1, 2) "
               "AS day "
               "FROM d WHERE length(txt) = 10) "
               "SELECT txt, kind, trim(Targa), trim(Marca) || ' ' || trim(Modello), trim(Autista), "
               "trim(TelAutista) "
               "FROM w JOIN autoparco ON autoparco.rowid = w.pos WHERE day BETWEEN '%1' AND '%2' "
               "ORDER BY day, trim(Targa), k, pos;")
        .arg(from, to);
}

void e_sqlite3_cli(benchmark::State& state) {
    const QString sql = dueDatesSql();
    qsizetype lines = 0;
    for (auto _ : state) {
        const auto printed =
            linesPrinted(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), vehicleDatabase, sql});
        if (!printed) {
            state.SkipWithError("sqlite3 failed");
            return;
        }
        lines = *printed;
    }
    ArchiveFile archive(Layouts::autoparco(), folder, ArchiveFile::Access::ReadOnly);
    if (lines != static_cast<qsizetype>(DueDates::collect(archive, today).due.size()))
        state.SkipWithError("sqlite3 disagrees with the due-date list");
    state.counters["lines"] = static_cast<double>(lines);
}

} // namespace

int main(int argc, char** argv) {
    // The export window is measured without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    folder = dataFolder();
    try {
        ensureArchive(Layouts::clienti(), folder);
        ensureArchive(Layouts::autoparco(), folder);
        vehicleDatabase = QString(folder + QStringLiteral("/autoparco.sqlite"));
        SqliteMirror(Layouts::autoparco(), folder, vehicleDatabase);
        // The state after the first use of the day has read the files from the disk.
        for (const QString& path : {ArchiveFile::pathOf(Layouts::clienti(), folder),
                                    ArchiveFile::pathOf(Layouts::autoparco(), folder), vehicleDatabase})
            warm(path, Cache::Readahead);
    } catch (const StorageError& e) {
        std::fprintf(stderr, "torvale-exportbench: %s\n", e.what());
        return 1;
    }
    for (const ExportSheet* sheet : {&ExportSheets::clienti(), &ExportSheets::autoparco()}) {
        const std::string key = sheet->layout->key;
        tune(benchmark::RegisterBenchmark(("a_table/" + key).c_str(), a_table, sheet));
        tune(benchmark::RegisterBenchmark(("b_document/" + key).c_str(), b_document, sheet));
        tune(benchmark::RegisterBenchmark(("c_export_file/" + key).c_str(), c_export_file, sheet));
        tune(benchmark::RegisterBenchmark(("f_window/" + key).c_str(), f_window, sheet));
    }
    tune(benchmark::RegisterBenchmark("d_due_dates", d_due_dates));
    tune(benchmark::RegisterBenchmark("e_sqlite3_cli", e_sqlite3_cli));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
