#include "platform/hotkeys.h"

#include "platform/local_atom_table.h"
#include "platform/x11/x11_hotkeys.h"

#include <QGuiApplication>

namespace platform {

namespace {

// A desktop without system-wide key grabs: says so and refuses everything.
class UnavailableHotKeys final : public HotKeys
{
public:
    bool available() const override { return false; }
    bool registerHotKey(int, quint16, quint16) override { return false; }
    void unregisterHotKey(int, quint16, quint16) override {}
};

} // namespace

std::unique_ptr<HotKeys> createHotKeys()
{
    // Only the xcb platform reads the X events; others (offscreen) may still
    // offer an X interface, without a connection or without reading it.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 && x11->connection())
        return createX11HotKeys(x11->connection());
    return std::make_unique<UnavailableHotKeys>();
}

// X11 has no atom table that would give hotkey identifiers; the program keeps
// its own.
std::unique_ptr<AtomTable> createAtomTable()
{
    return std::make_unique<LocalAtomTable>();
}

} // namespace platform
