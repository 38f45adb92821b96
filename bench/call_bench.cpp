// One call without the flash, from the roll-call command to the name
// painted, at 50 and at a million names (offscreen platform).
#include "app/main_window.h"
#include "app/name_label.h"
#include "quiet_services.h"
#include "support/window_driver.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_CallToPaint(benchmark::State &state)
{
    QTemporaryDir dir;
    QFile list(dir.filePath(QStringLiteral("data.bak")));
    list.open(QIODevice::WriteOnly);
    for (int i = 0; i < state.range(0); ++i)
        list.write(QByteArray("Student ") + QByteArray::number(i) + "\r\n");
    list.close();

    platform::Services services = quietServices();
    MainWindow window(services, dir.path());
    window.show();
    for (auto _ : state) {
        window.callName();
        Drive::nameLabel(window)->repaint();
    }
    window.close();
}

} // namespace

BENCHMARK(BM_CallToPaint)->Arg(50)->Arg(1000000)->Unit(benchmark::kMicrosecond);
