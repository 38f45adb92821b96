// Latency of a call by hotkey: from the key press reaching the program (the
// X event handed to the native event filters) through the hotkey handler and
// the roll call to the name painted on screen. Runs on the X display of
// scripts/with-desktop.sh (the real xcb platform and key grabs).
#include "app/main_window.h"
#include "app/name_label.h"
#include "quiet_services.h"
#include "support/window_driver.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include <X11/keysym.h>
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <memory>

namespace {

// The program started over 50 names, shown and exposed, with its hotkeys.
struct Program
{
    QTemporaryDir dir;
    platform::Services services = quietServices();
    std::unique_ptr<MainWindow> window;

    Program()
    {
        QFile names(dir.filePath("data.bak"));
        names.open(QIODevice::WriteOnly);
        for (int i = 0; i < 50; ++i)
            names.write(QStringLiteral("学生%1\n").arg(i).toUtf8());
        names.close();
        window = std::make_unique<MainWindow>(services, dir.path());
        window->show();
        while (!window->windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
};

bool onX11(benchmark::State &state)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return true;
    state.SkipWithError("needs an X display: run under scripts/with-desktop.sh");
    return false;
}

// A press of F4 as the X server delivers it to the program's grab.
xcb_key_press_event_t f4Press()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11->connection();
    const std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)> symbols(xcb_key_symbols_alloc(connection),
                                                                                      &xcb_key_symbols_free);
    const std::unique_ptr<xcb_keycode_t, decltype(&std::free)> keycodes(
        xcb_key_symbols_get_keycode(symbols.get(), XK_F4), &std::free);

    xcb_key_press_event_t press{};
    press.response_type = XCB_KEY_PRESS;
    press.detail = keycodes.get()[0];
    press.root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    press.event = press.root;
    press.same_screen = 1;
    return press;
}

void BM_HotKeyToPaintedName(benchmark::State &state)
{
    if (!onX11(state))
        return;
    Program program;
    xcb_key_press_event_t press = f4Press();
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    const QString before = Drive::nameText(*program.window);
    for (auto _ : state) {
        qintptr result = 0;
        dispatcher->filterNativeEvent("xcb_generic_event_t", &press, &result);
        QCoreApplication::sendPostedEvents(); // the hotkey's activation, posted by the filter
        Drive::nameLabel(*program.window)->repaint();
    }
    if (Drive::nameText(*program.window) == before)
        state.SkipWithError("the hotkey did not call a name");
}

void BM_PaintNameOnly(benchmark::State &state)
{
    if (!onX11(state))
        return;
    Program program;
    NameLabel *label = Drive::nameLabel(*program.window);
    int i = 0;
    for (auto _ : state) {
        label->setText(QStringLiteral("学生%1").arg(++i % 50));
        label->repaint();
    }
}

} // namespace

BENCHMARK(BM_HotKeyToPaintedName)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintNameOnly)->Unit(benchmark::kMicrosecond);
