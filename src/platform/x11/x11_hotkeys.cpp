#include "platform/x11/x11_hotkeys.h"
#include "platform/x11/xcb_reply.h"

#include "platform/x11/modifier_masks.h"
#include "platform/x11/virtual_key_syms.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace {

// A held combination and the keys that give it on this keyboard.
struct Registration
{
    int id;
    quint16 modifiers;
    quint16 key;
    std::uint16_t xModifiers; // Shift, Control and Alt bits; lock bits vary
    std::vector<xcb_keycode_t> keycodes;
};

class X11HotKeys final : public HotKeys, public QAbstractNativeEventFilter
{
public:
    explicit X11HotKeys(xcb_connection_t *connection)
        : m_connection(connection)
        , m_symbols(xcb_key_symbols_alloc(connection), &xcb_key_symbols_free)
        , m_masks(x11::readModifierMasks(connection, m_symbols.get()))
        , m_lockCombinations(m_masks.lockCombinations())
    {
        for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem; xcb_screen_next(&it))
            m_roots.push_back(it.data->root);
        // Qt's keyboard handling has the server send this connection the
        // keyboard extension's notifications; their event code comes from it.
        const char name[] = "XKEYBOARD";
        const XcbReply<xcb_query_extension_reply_t> xkb(
            xcb_query_extension_reply(connection, xcb_query_extension(connection, sizeof name - 1, name), nullptr),
            &std::free);
        if (xkb && xkb->present)
            m_xkbEvent = xkb->first_event;
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~X11HotKeys() override
    {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        for (const Registration &registration : m_registrations)
            ungrab(registration);
        waitForServer();
    }

    bool available() const override { return true; }

    bool registerHotKey(int id, quint16 modifiers, quint16 key) override
    {
        if (held(modifiers, key) != m_registrations.end())
            return false;
        std::optional<Registration> registration = translate(id, modifiers, key);
        if (!registration || !grab(*registration))
            return false;
        m_registrations.push_back(std::move(*registration));
        return true;
    }

    void unregisterHotKey(int id, quint16 modifiers, quint16 key) override
    {
        const auto registration = held(modifiers, key);
        if (registration == m_registrations.end() || registration->id != id)
            return;
        ungrab(*registration);
        waitForServer();
        m_registrations.erase(registration);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if (keyboardChanged(*event)) {
            // Left to Qt as well; the grabs follow once the event loop is back.
            if (!std::exchange(m_regrabPending, true))
                QMetaObject::invokeMethod(this, &X11HotKeys::grabAgain, Qt::QueuedConnection);
            return false;
        }
        if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
            return false;
        const auto *press = reinterpret_cast<const xcb_key_press_event_t *>(event);
        if (std::find(m_roots.begin(), m_roots.end(), press->event) == m_roots.end())
            return false;

        const std::uint16_t lockBits = m_masks.numLock | m_masks.capsLock | m_masks.scrollLock;
        const std::uint16_t state = press->state & kModifierBits & ~lockBits;
        bool matched = false;
        for (const Registration &registration : m_registrations) {
            if (registration.xModifiers != state ||
                std::find(registration.keycodes.begin(), registration.keycodes.end(), press->detail) ==
                    registration.keycodes.end())
                continue;
            matched = true;
            // Posted, as a hotkey message is: what it starts may run a
            // nested event loop (a message box), which must not happen
            // inside the reading of X events.
            QMetaObject::invokeMethod(
                this,
                [this, modifiers = registration.modifiers, key = registration.key] { emit activated(modifiers, key); },
                Qt::QueuedConnection);
        }
        return matched;
    }

private:
    static constexpr std::uint16_t kModifierBits = 0xff; // Shift, Lock, Control, Mod1..Mod5; no buttons
    // The keyboard extension's notifications of a new keyboard and of a
    // changed key or modifier map.
    static constexpr std::uint8_t kXkbNewKeyboardNotify = 0;
    static constexpr std::uint8_t kXkbMapNotify = 1;

    // A new keyboard, layout or modifier mapping: key codes and modifier
    // bits read before may give other keys now.
    bool keyboardChanged(const xcb_generic_event_t &event) const
    {
        const std::uint8_t type = event.response_type & 0x7f;
        if (type == XCB_MAPPING_NOTIFY)
            return reinterpret_cast<const xcb_mapping_notify_event_t &>(event).request != XCB_MAPPING_POINTER;
        // The extension's own event type is in the byte after the code.
        return m_xkbEvent && type == m_xkbEvent && (event.pad0 == kXkbNewKeyboardNotify || event.pad0 == kXkbMapNotify);
    }

    // Gives back every grab as made for the old keyboard and takes each
    // combination again with the keys and modifier bits of the new one.
    void grabAgain()
    {
        m_regrabPending = false;
        for (const Registration &registration : m_registrations)
            ungrab(registration);
        m_symbols.reset(xcb_key_symbols_alloc(m_connection));
        m_masks = x11::readModifierMasks(m_connection, m_symbols.get());
        m_lockCombinations = m_masks.lockCombinations();

        std::vector<Registration> kept;
        for (const Registration &old : m_registrations) {
            std::optional<Registration> registration = translate(old.id, old.modifiers, old.key);
            if (registration && grab(*registration)) {
                kept.push_back(std::move(*registration));
            } else {
                QMetaObject::invokeMethod(
                    this, [this, modifiers = old.modifiers, key = old.key] { emit lost(modifiers, key); },
                    Qt::QueuedConnection);
            }
        }
        m_registrations = std::move(kept);
        xcb_flush(m_connection);
    }

    std::vector<Registration>::iterator held(quint16 modifiers, quint16 key)
    {
        return std::find_if(m_registrations.begin(), m_registrations.end(),
                            [&](const Registration &r) { return r.modifiers == modifiers && r.key == key; });
    }

    // The keys and modifier bits of a combination; nothing when the
    // keyboard has no key for it or a flag has no modifier here.
    std::optional<Registration> translate(int id, quint16 modifiers, quint16 key) const
    {
        if (modifiers & ~(ModAlt | ModControl | ModShift))
            return std::nullopt;
        if ((modifiers & ModAlt) && m_masks.alt == 0)
            return std::nullopt;
        const std::optional<xcb_keysym_t> keysym = x11::keysymForVirtualKey(key);
        if (!keysym)
            return std::nullopt;
        std::vector<xcb_keycode_t> keycodes = keycodesOf(*keysym);
        if (keycodes.empty())
            return std::nullopt;
        std::uint16_t xModifiers = 0;
        if (modifiers & ModShift)
            xModifiers |= XCB_MOD_MASK_SHIFT;
        if (modifiers & ModControl)
            xModifiers |= XCB_MOD_MASK_CONTROL;
        if (modifiers & ModAlt)
            xModifiers |= m_masks.alt;
        return Registration{id, modifiers, key, xModifiers, std::move(keycodes)};
    }

    // The keys that give the keysym unshifted; failing those (the digits of
    // the keypad are on its second level), every key that gives it.
    std::vector<xcb_keycode_t> keycodesOf(xcb_keysym_t keysym) const
    {
        const XcbReply<xcb_keycode_t> found(xcb_key_symbols_get_keycode(m_symbols.get(), keysym), &std::free);
        std::vector<xcb_keycode_t> all;
        std::vector<xcb_keycode_t> unshifted;
        for (const xcb_keycode_t *keycode = found.get(); keycode && *keycode != XCB_NO_SYMBOL; ++keycode) {
            all.push_back(*keycode);
            if (xcb_key_symbols_get_keysym(m_symbols.get(), *keycode, 0) == keysym)
                unshifted.push_back(*keycode);
        }
        return unshifted.empty() ? all : unshifted;
    }

    // Grabs every key of the combination under every lock state, or none:
    // an error (BadAccess) means another program holds one of them.
    bool grab(const Registration &registration)
    {
        std::vector<xcb_void_cookie_t> cookies;
        forEachGrab(registration, [&](xcb_window_t root, xcb_keycode_t keycode, std::uint16_t modifiers) {
            cookies.push_back(xcb_grab_key_checked(m_connection, 0, root, modifiers, keycode, XCB_GRAB_MODE_ASYNC,
                                                   XCB_GRAB_MODE_ASYNC));
        });
        bool refused = false;
        for (const xcb_void_cookie_t cookie : cookies) {
            if (const XcbReply<xcb_generic_error_t> error(xcb_request_check(m_connection, cookie), &std::free); error)
                refused = true;
        }
        if (refused) {
            ungrab(registration); // releases only what this program got
            xcb_flush(m_connection);
        }
        return !refused;
    }

    // A round trip: the server has carried out the ungrabs sent before it,
    // so a program that grabs the keys next (asked to by the user, once
    // this one let go) is not refused.
    void waitForServer()
    {
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    void ungrab(const Registration &registration)
    {
        forEachGrab(registration, [&](xcb_window_t root, xcb_keycode_t keycode, std::uint16_t modifiers) {
            xcb_ungrab_key(m_connection, keycode, root, modifiers);
        });
    }

    template <typename Action>
    void forEachGrab(const Registration &registration, Action action) const
    {
        for (const xcb_window_t root : m_roots)
            for (const xcb_keycode_t keycode : registration.keycodes)
                for (const std::uint16_t locks : m_lockCombinations)
                    action(root, keycode, static_cast<std::uint16_t>(registration.xModifiers | locks));
    }

    xcb_connection_t *m_connection;
    std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)> m_symbols;
    x11::ModifierMasks m_masks;
    std::vector<std::uint16_t> m_lockCombinations;
    std::vector<xcb_window_t> m_roots;
    std::vector<Registration> m_registrations;
    std::uint8_t m_xkbEvent = 0; // 0: the server has no keyboard extension
    bool m_regrabPending = false;
};

} // namespace

std::unique_ptr<HotKeys> createX11HotKeys(xcb_connection_t *connection)
{
    return std::make_unique<X11HotKeys>(connection);
}

} // namespace platform
