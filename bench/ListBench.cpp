// torvale-listbench: the list windows on a large archive. How long a search takes to list its lines,
// beside a plain read of the file and SQLite answering the same question; how long opening a line
// takes; whether a list of 100,000 lines fills, scrolls, selects and finds quickly; and the search
// window itself, from Cerca to the painted list. See docs/performance.md.
#include "BenchSupport.h"
#include "SqliteMirror.h"

#include "archive/ArchiveFile.h"
#include "archive/Layouts.h"
#include "archive/StorageError.h"
#include "archive/SummaryScan.h"
#include "archive/WorkOrderLists.h"
#include "lists/ListFind.h"
#include "lists/SummaryList.h"
#include "platform/ProgramFolder.h"
#include "workorders/TfrmTrovaInterventi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <random>
#include <unistd.h>

namespace {

using namespace BenchSupport;

QString folder;
std::unique_ptr<SqliteMirror> sqlite;
const std::vector<std::pair<int, QString>> keys = {{WorkOrderField::Cliente, QStringLiteral("rossi")},
                                                   {WorkOrderField::Data, QStringLiteral("/2024")}};

QString archivePath() {
    return ArchiveFile::pathOf(Layouts::interventi(), folder);
}

RecordFilter searchFilter() {
    std::array<QString, 10> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (const auto& [field, text] : keys)
            if (WorkOrderLists::searchKeys()[i].field == field)
                texts[i] = text;
    return WorkOrderLists::searchFilter(texts);
}

// Every line of the archive, as the search lists them with no filter.
const SummaryLines& allLines() {
    static const SummaryLines lines = [] {
        SummaryLines out;
        ArchiveFile archive(Layouts::interventi(), folder, ArchiveFile::Access::ReadOnly);
        WorkOrderLists::search(archive, RecordFilter(Layouts::interventi()), out);
        return out;
    }();
    return lines;
}

void a_read_1MiB_blocks(benchmark::State& state) {
    readWholeFile(state, archivePath());
}

// What Cerca runs: open, scan with the two keys, build the matching sheets' lines, close.
void b_search_lines(benchmark::State& state) {
    const RecordFilter filter = searchFilter();
    SummaryLines lines;
    for (auto _ : state) {
        lines.clear();
        ArchiveFile archive(Layouts::interventi(), folder, ArchiveFile::Access::ReadOnly);
        WorkOrderLists::search(archive, filter, lines);
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}

// Cerca with every box empty: a line for each of the 100,000 sheets.
void b_search_all_lines(benchmark::State& state) {
    SummaryLines lines;
    for (auto _ : state) {
        lines.clear();
        ArchiveFile archive(Layouts::interventi(), folder, ArchiveFile::Access::ReadOnly);
        WorkOrderLists::search(archive, RecordFilter(Layouts::interventi()), lines);
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}

// The same lines decoded into strings, as the command line prints them.
void b_search_all_texts(benchmark::State& state) {
    QStringList lines;
    for (auto _ : state) {
        lines.clear();
        ArchiveFile archive(Layouts::interventi(), folder, ArchiveFile::Access::ReadOnly);
        WorkOrderLists::search(archive, RecordFilter(Layouts::interventi()), lines);
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}

// The unpaid-sheets list: every sheet's paid flag tested, the unpaid ones' lines built.
void b_unpaid_lines(benchmark::State& state) {
    SummaryLines lines;
    for (auto _ : state) {
        lines.clear();
        ArchiveFile archive(Layouts::interventi(), folder, ArchiveFile::Access::ReadOnly);
        WorkOrderLists::unpaid(archive, lines);
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}

void c_sqlite_instr(benchmark::State& state) {
    std::vector<qint64> found;
    for (auto _ : state)
        found = sqlite->query(keys, SqliteMirror::Match::Instr);
    state.counters["lines"] = static_cast<double>(found.size());
}

void c_sqlite_like(benchmark::State& state) {
    std::vector<qint64> found;
    for (auto _ : state)
        found = sqlite->query(keys, SqliteMirror::Match::Like);
    state.counters["lines"] = static_cast<double>(found.size());
}

// A double click: every sheet's line rebuilt and compared with the chosen one (the last line).
void d_open_line(benchmark::State& state) {
    const QString chosen = allLines().text(allLines().size() - 1);
    qint64 found = 0;
    for (auto _ : state) {
        ArchiveFile archive(Layouts::interventi(), folder, ArchiveFile::Access::ReadOnly);
        SummaryScan::forEachWithLine(archive, WorkOrderLists::summaryLine(), chosen,
                                     [&](const char*, qint64 position) { found = position; });
    }
    state.counters["position"] = static_cast<double>(found);
}

// Trova over 100,000 lines with a word no line holds: every line tested once, the worst case.
void e_find_no_match(benchmark::State& state) {
    const SummaryLines& lines = allLines();
    for (auto _ : state)
        benchmark::DoNotOptimize(ListFind::next(lines, 0, u"zzzz nessuno", true));
}

// Trova stepping to the next line that holds a common word.
void e_find_step(benchmark::State& state) {
    const SummaryLines& lines = allLines();
    qsizetype row = 0;
    for (auto _ : state)
        row = ListFind::next(lines, row, u"rossi", true);
}

struct ShownList {
    SummaryList list;
    ShownList() {
        list.resize(1000, 480);
        list.setScrollWidth(1600);
        list.show();
        list.setLines(allLines());
        QApplication::processEvents();
    }
    void paint() { list.viewport()->grab(); }
};

// Whether `picture` shows any text: a pixel darker than the list's white background.
bool showsText(const QPixmap& picture) {
    const QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

// The result list filled with 100,000 lines, laid out and painted once. The view lays its rows out
// from the event loop, so the layout is asked for here: a paint before it shows an empty list.
void f_list_fill(benchmark::State& state) {
    SummaryList list;
    list.resize(1000, 480);
    list.setScrollWidth(1600);
    list.show();
    QPixmap painted;
    for (auto _ : state) {
        list.setLines(allLines());
        list.doItemsLayout();
        painted = list.viewport()->grab();
    }
    if (!showsText(painted))
        state.SkipWithError("the list painted no line");
}

// One page down, or a jump with the scroll bar, and the repaint that follows.
void f_list_scroll(benchmark::State& state) {
    ShownList shown;
    QScrollBar* bar = shown.list.verticalScrollBar();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> anywhere(0, bar->maximum());
    for (auto _ : state) {
        bar->setValue(anywhere(random));
        shown.paint();
    }
}

// Selecting a line far away (as Trova does), scrolling it into view and repainting.
void f_list_select(benchmark::State& state) {
    ShownList shown;
    std::mt19937 random(11);
    std::uniform_int_distribution<qsizetype> anyRow(0, shown.list.count() - 1);
    for (auto _ : state) {
        shown.list.selectRow(anyRow(random));
        shown.paint();
    }
}

// Counts the paint events of a widget. Not the widget's child: it lives on the caller's stack.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Cerca with every box empty in the real search window, as the user sees it: from the mouse button
// going down on Cerca to the list of all 100,000 sheets painted. The list is hidden until the search
// has filled it, so its first paint shows the lines; the loop returns once that paint is done.
void g_window_search_all(benchmark::State& state) {
    ProgramFolder::setPath(folder);
    QWidget owner;
    qsizetype shown = 0;
    bool topRow = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<TfrmTrovaInterventi>(&owner);
        window->lblMemory->setText(QStringLiteral("interventi"));
        window->show();
        QApplication::processEvents();
        const PaintCount painted(window->lstRecords->viewport());
        state.ResumeTiming();

        QTest::mouseClick(window->btnCerca, Qt::LeftButton);
        while (painted.paints == 0)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);

        state.PauseTiming();
        shown = window->lstRecords->count();
        topRow = topRow && window->lstRecords->indexAt(QPoint(1, 1)).row() == 0;
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(shown);
    ProgramFolder::setPath({});
    if (shown != recordsPerArchive || !topRow)
        state.SkipWithError("the window did not list every sheet from the first");
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    folder = dataFolder();
    try {
        const Layout& layout = Layouts::interventi();
        ensureArchive(layout, folder);
        const QString database = QString(folder + QStringLiteral("/interventi.sqlite"));
        sqlite = std::make_unique<SqliteMirror>(layout, folder, database);
        // The state after the first search of the day has read the files from the disk, or with
        // TORVALE_BENCH_CACHE=4k_pages in one small page each, as after many small writes.
        const Cache cache =
            qgetenv("TORVALE_BENCH_CACHE") == nameOf(Cache::Pages) ? Cache::Pages : Cache::Readahead;
        warm(archivePath(), cache);
        warm(database, Cache::Readahead);
        allLines();
    } catch (const StorageError& e) {
        std::fprintf(stderr, "torvale-listbench: %s\n", e.what());
        return 1;
    }

    tune(benchmark::RegisterBenchmark("a_read_1MiB_blocks", a_read_1MiB_blocks));
    tune(benchmark::RegisterBenchmark("b_search_lines", b_search_lines));
    tune(benchmark::RegisterBenchmark("b_search_all_lines", b_search_all_lines));
    tune(benchmark::RegisterBenchmark("b_search_all_texts", b_search_all_texts));
    tune(benchmark::RegisterBenchmark("b_unpaid_lines", b_unpaid_lines));
    tune(benchmark::RegisterBenchmark("c_sqlite_instr", c_sqlite_instr));
    tune(benchmark::RegisterBenchmark("c_sqlite_like", c_sqlite_like));
    tune(benchmark::RegisterBenchmark("d_open_line", d_open_line));
    tune(benchmark::RegisterBenchmark("e_find_no_match", e_find_no_match));
    tune(benchmark::RegisterBenchmark("e_find_step", e_find_step));
    tune(benchmark::RegisterBenchmark("f_list_fill", f_list_fill));
    tune(benchmark::RegisterBenchmark("f_list_scroll", f_list_scroll));
    tune(benchmark::RegisterBenchmark("f_list_select", f_list_select));
    tune(benchmark::RegisterBenchmark("g_window_search_all", g_window_search_all));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
