#include "platform/atom_table.h"
#include "platform/hotkeys.h"

#include <QList>
#include <QMetaObject>

#include <windows.h>

#include <algorithm>

namespace platform {

namespace {

// Hotkeys through RegisterHotKey, held by a message-only window of their own
// that lives as long as the backend. Held by the thread alone, a hotkey
// arrives as a thread message, and the loops the system runs itself (moving
// or sizing a window, the title-bar menu, a message box) take such messages
// from the queue and drop them; a window's message is dispatched to its
// procedure by any loop. A window of the backend's own serves the whole run,
// whatever becomes of the program's windows and their frames.
//
// The program holds several combinations under one identifier. Windows keeps
// them side by side, but gives back an arbitrary one of them on
// UnregisterHotKey, and Wine replaces the earlier one. So the first
// combination of an identifier is held under it and each further one under
// an identifier of its own above the range atoms give (WM_HOTKEY's
// identifier is never read).
class WindowsHotKeys final : public HotKeys
{
public:
    WindowsHotKeys()
        : m_window(CreateWindowExW(0, windowClass(), nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                   GetModuleHandleW(nullptr), nullptr))
    {
        if (m_window)
            SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }

    ~WindowsHotKeys() override
    {
        if (!m_window)
            return;
        for (const Held &held : std::as_const(m_held))
            UnregisterHotKey(m_window, held.nativeId);
        DestroyWindow(m_window);
    }

    // Without its window the backend would hold combinations whose presses
    // reach nobody.
    bool available() const override { return m_window != nullptr; }

    bool registerHotKey(int id, quint16 modifiers, quint16 key) override
    {
        const int nativeId = freeNativeId(id);
        if (!m_window || !RegisterHotKey(m_window, nativeId, modifiers, key))
            return false;
        m_held.append({id, modifiers, key, nativeId});
        return true;
    }

    void unregisterHotKey(int id, quint16 modifiers, quint16 key) override
    {
        for (qsizetype i = 0; i < m_held.size(); ++i) {
            const Held &held = m_held[i];
            if (held.id == id && held.modifiers == modifiers && held.key == key) {
                UnregisterHotKey(m_window, held.nativeId);
                m_held.removeAt(i);
                return;
            }
        }
    }

private:
    static constexpr int kFirstExtraId = 0x4000; // atoms give 0 to 0x3FFF

    struct Held
    {
        int id;
        quint16 modifiers;
        quint16 key;
        int nativeId;
    };

    // The class of the hotkey windows, registered once for the whole run.
    static LPCWSTR windowClass()
    {
        static const ATOM atom = [] {
            WNDCLASSEXW windowClass{};
            windowClass.cbSize = sizeof windowClass;
            windowClass.lpfnWndProc = windowProcedure;
            windowClass.hInstance = GetModuleHandleW(nullptr);
            windowClass.lpszClassName = L"RolvexHotKeys";
            return RegisterClassExW(&windowClass);
        }();
        return MAKEINTATOM(atom);
    }

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != WM_HOTKEY)
            return DefWindowProcW(window, message, wParam, lParam);
        auto *self = reinterpret_cast<WindowsHotKeys *>(GetWindowLongPtrW(window, GWLP_USERDATA));
        const auto modifiers = static_cast<quint16>(LOWORD(lParam));
        const auto key = static_cast<quint16>(HIWORD(lParam));
        // Whichever loop dispatched the message, the signal comes from Qt's
        // event handling, which runs inside the system's loops too.
        QMetaObject::invokeMethod(
            self, [self, modifiers, key] { emit self->activated(modifiers, key); }, Qt::QueuedConnection);
        return 0;
    }

    bool nativeIdInUse(int nativeId) const
    {
        return std::any_of(m_held.cbegin(), m_held.cend(), [&](const Held &h) { return h.nativeId == nativeId; });
    }

    int freeNativeId(int id) const
    {
        if (!nativeIdInUse(id))
            return id;
        int extra = kFirstExtraId;
        while (nativeIdInUse(extra))
            ++extra;
        return extra;
    }

    const HWND m_window;
    QList<Held> m_held;
};

// The system's global atom table, shared by all programs.
class GlobalAtomTable final : public AtomTable
{
public:
    Atom add(const QString &name) override
    {
        if (name.isEmpty() || name.size() > kMaxNameLength)
            return 0;
        return GlobalAddAtomA(name.toLocal8Bit().constData());
    }

    bool remove(Atom atom) override
    {
        if (atom < kFirstAtom)
            return false;
        // GlobalDeleteAtom gives back 0 when it succeeded. It does not check
        // that the atom exists, so that is asked first.
        char name[kMaxNameLength + 1];
        if (GlobalGetAtomNameA(atom, name, sizeof name) == 0)
            return false;
        SetLastError(ERROR_SUCCESS);
        return GlobalDeleteAtom(atom) == 0 && GetLastError() == ERROR_SUCCESS;
    }
};

} // namespace

std::unique_ptr<HotKeys> createHotKeys()
{
    return std::make_unique<WindowsHotKeys>();
}

std::unique_ptr<AtomTable> createAtomTable()
{
    return std::make_unique<GlobalAtomTable>();
}

} // namespace platform
