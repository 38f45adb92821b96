#pragma once

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <QList>
#include <QRect>

#include <initializer_list>
#include <memory>

// Another program on the test's X display: its own connection, key grabs of
// its own, and a keyboard driven through the XTest extension.
class XClient
{
public:
    XClient();
    ~XClient();
    XClient(const XClient &) = delete;
    XClient &operator=(const XClient &) = delete;

    bool connected() const;
    xcb_connection_t *connection() const { return m_connection; }
    xcb_window_t root() const { return m_root; }

    xcb_window_t focus() const;
    // Asks the window manager to activate the window, as a task bar does.
    void activate(xcb_window_t window);
    // Asks the window manager to show the window full screen on the monitor
    // it is on, as a slide show's own key does.
    void makeFullScreen(xcb_window_t window);
    // Where the window is on the screen, and its size.
    QRect geometry(xcb_window_t window) const;

    // Presses the keys in order and releases them in reverse order.
    void tap(std::initializer_list<xcb_keysym_t> keysyms);
    // The lock and modifier bits the keyboard has on now.
    std::uint16_t modifierState() const;

    // Swaps what two keys give in the server's keyboard mapping, as a new
    // layout does; the server tells every program of the change.
    bool swapKeys(xcb_keysym_t a, xcb_keysym_t b);

    // A passive grab of this client on the root window; false when another
    // client holds the combination. Released with the client.
    bool grabKey(xcb_keysym_t keysym, std::uint16_t modifiers);
    void ungrabKey(xcb_keysym_t keysym, std::uint16_t modifiers);
    // Whether a press of the key has reached this client since the last call.
    bool receivedKeyPress(xcb_keysym_t keysym);

    // Whether the keyboard focus is in the window (or a window inside it).
    bool holdsFocus(xcb_window_t window) const;
    // The window the window manager calls active (_NET_ACTIVE_WINDOW).
    xcb_window_t activeWindow() const;
    // Says on the root that no window the X server knows is active, as the
    // window manager of XWayland does while a native Wayland window has the
    // keyboard (this one says so until its next change of focus).
    void clearActiveWindow();
    // Whether the window manager marks the window as asking for the user's
    // attention (_NET_WM_STATE_DEMANDS_ATTENTION): task bars flash it.
    bool demandsAttention(xcb_window_t window) const;
    // The windows the window manager manages (_NET_CLIENT_LIST).
    QList<xcb_window_t> managedWindows() const;
    // Whether the window manager shows the window full screen
    // (_NET_WM_STATE_FULLSCREEN).
    bool fullScreen(xcb_window_t window) const;
    // The process that shows the window, as it says (_NET_WM_PID); 0 when
    // it does not say.
    std::uint32_t processId(xcb_window_t window) const;
    // Opens a panel along the top of the screen, as a desktop's top bar:
    // a dock window that keeps the given height free of other windows.
    bool openTopPanel(int height);

    // The monitors the desktop spans (Xinerama), left to right as the server
    // lists them; none where the server does not tell.
    QList<QRect> heads() const;

    bool viewable(xcb_window_t window) const;
    // The windows on the screen, bottom to top (frames and windows the
    // window manager does not manage alike).
    QList<xcb_window_t> viewableTopLevels() const;
    // Whether window a's top-level frame is stacked above window b's.
    bool stackedAbove(xcb_window_t a, xcb_window_t b) const;

private:
    // A client message to the window manager about the window (up to five
    // values).
    void askWindowManager(xcb_window_t window, const char *request, std::initializer_list<std::uint32_t> data);
    xcb_keycode_t keycode(xcb_keysym_t keysym) const;
    xcb_atom_t atom(const char *name) const;
    xcb_window_t topLevel(xcb_window_t window) const;

    xcb_connection_t *m_connection = nullptr;
    std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)> m_symbols{nullptr, &xcb_key_symbols_free};
    xcb_window_t m_root = 0;
};
