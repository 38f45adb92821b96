// One call without the flash, from the roll-call command to the name
// painted, at 50 and at a million names (offscreen platform), with the round
// kept across restarts off (0) and on (1).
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
    if (state.range(1) != 0) {
        QFile settings(dir.filePath(QStringLiteral("set.ini")));
        settings.open(QIODevice::WriteOnly);
        settings.write("[set]\r\nkeepround=1\r\n");
    }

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

BENCHMARK(BM_CallToPaint)->ArgsProduct({{50, 1000000}, {0, 1}})->Unit(benchmark::kMicrosecond);
