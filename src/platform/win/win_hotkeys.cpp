#include "platform/atom_table.h"
#include "platform/hotkeys.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QList>
#include <QMetaObject>

#include <windows.h>

#include <algorithm>

namespace platform {

namespace {

// Hotkeys through RegisterHotKey. They belong to the main thread rather than
// to one window: Qt makes a window anew when its frame changes (borderless
// mode), and a hotkey tied to the old window would be gone. WM_HOTKEY then
// arrives as a thread message, which Qt's event loop hands to native event
// filters before dispatching.
//
// The program holds several combinations under one identifier. Windows keeps
// them side by side, but gives back an arbitrary one of them on
// UnregisterHotKey, and Wine replaces the earlier one. So the first
// combination of an identifier is held under it and each further one under
// an identifier of its own above the range atoms give (WM_HOTKEY's
// identifier is never read).
class WindowsHotKeys final : public HotKeys, private QAbstractNativeEventFilter
{
public:
    WindowsHotKeys() { QCoreApplication::instance()->installNativeEventFilter(this); }

    ~WindowsHotKeys() override
    {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        for (const Held &held : std::as_const(m_held))
            UnregisterHotKey(nullptr, held.nativeId);
    }

    bool available() const override { return true; }

    bool registerHotKey(int id, quint16 modifiers, quint16 key) override
    {
        const int nativeId = freeNativeId(id);
        if (!RegisterHotKey(nullptr, nativeId, modifiers, key))
            return false;
        m_held.append({id, modifiers, key, nativeId});
        return true;
    }

    void unregisterHotKey(int id, quint16 modifiers, quint16 key) override
    {
        for (qsizetype i = 0; i < m_held.size(); ++i) {
            const Held &held = m_held[i];
            if (held.id == id && held.modifiers == modifiers && held.key == key) {
                UnregisterHotKey(nullptr, held.nativeId);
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

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message != WM_HOTKEY)
            return false;
        const auto modifiers = static_cast<quint16>(LOWORD(msg->lParam));
        const auto key = static_cast<quint16>(HIWORD(msg->lParam));
        QMetaObject::invokeMethod(
            this, [this, modifiers, key] { emit activated(modifiers, key); }, Qt::QueuedConnection);
        return true;
    }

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
