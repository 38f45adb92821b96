// Opening the call history with a million calls of a class of 50 (about
// 30 MB): reading the file and adding up the calls per name, and the whole
// 点名记录 dialog opened over the main window (read, tally, table, chart,
// shown), each for all calls and for this week's.
#include "app/main_window.h"
#include "dialogs/history_dialog.h"
#include "history/call_history.h"
#include "history/call_tally.h"
#include "quiet_services.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kCalls = 1000000;
constexpr int kClass = 50;

// A program directory with a list of kClass names, a history of kCalls
// calls spread over the last year, and a main window on it.
struct Program
{
    Program()
    {
        QStringList names;
        QByteArray list;
        for (int i = 0; i < kClass; ++i) {
            names.append(QStringLiteral("学生%1").arg(i));
            list += names.back().toUtf8() + "\r\n";
        }
        write(QStringLiteral("data.bak"), list);
        write(QStringLiteral("history.txt"), calls(names));
        window = std::make_unique<MainWindow>(services, dir.path());
    }

    // Made once: the benchmarks each start a program of their own.
    static const QByteArray &calls(const QStringList &names)
    {
        static const QByteArray made = [&names] {
            QByteArray bytes;
            const QDateTime start = QDateTime::currentDateTime().addDays(-365);
            for (int i = 0; i < kCalls; ++i)
                bytes += history::timeText(start.addSecs(i * 31)) + '\t' + names[(i * 7) % kClass].toUtf8() + '\n';
            return bytes;
        }();
        return made;
    }

    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            throw std::runtime_error("cannot write the benchmark's files");
    }

    QTemporaryDir dir;
    platform::Services services = quietServices();
    std::unique_ptr<MainWindow> window;
};

void BM_ReadAndTally(benchmark::State &state)
{
    Program program;
    const history::CallHistory file(program.window->historyDialogContext().historyPath);
    const auto period = history::Period(state.range(0));
    for (auto _ : state) {
        const auto tallies = history::tallyCalls(file.read(), history::periodStart(period, QDate::currentDate()));
        benchmark::DoNotOptimize(tallies);
    }
    const qint64 size = file.read().size();
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["file_MB"] = double(size) / 1e6;
}

void BM_OpenDialog(benchmark::State &state)
{
    Program program;
    for (auto _ : state) {
        HistoryDialog dialog(program.window->historyDialogContext());
        dialog.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dialog.tableText());
    }
}

// The filter switched from all calls to this week's on an open dialog.
void BM_SwitchToThisWeek(benchmark::State &state)
{
    Program program;
    HistoryDialog dialog(program.window->historyDialogContext());
    dialog.show();
    auto *period = dialog.findChild<QComboBox *>(QStringLiteral("period"));
    for (auto _ : state) {
        state.PauseTiming();
        period->setCurrentIndex(2);
        QApplication::processEvents();
        state.ResumeTiming();
        period->setCurrentIndex(0);
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(BM_ReadAndTally)
    ->Arg(int(history::Period::All))
    ->Arg(int(history::Period::ThisWeek))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchToThisWeek)->Unit(benchmark::kMillisecond);
