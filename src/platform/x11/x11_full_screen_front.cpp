#include "platform/full_screen_front.h"
#include "platform/x11/xcb_reply.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// Asks the X server, when asked, which windows the window manager stacks
// above the program's window (_NET_CLIENT_LIST_STACKING) and whether one of
// them is full screen (_NET_WM_STATE_FULLSCREEN), shown and over the window:
// a slide show on the projector covers the window there while the presenter
// view on the laptop's screen has the keyboard. Nothing is watched in
// between.
class X11FullScreenFront final : public FullScreenFront
{
public:
    explicit X11FullScreenFront(xcb_connection_t *connection)
        : m_connection(connection)
        , m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
        // XWayland names itself by an extension from 23.1 on; an older one
        // is told by the session, as where the program chose X11 on Wayland.
        , m_xwayland(hasExtension("XWAYLAND") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        , m_activeWindow(atom("_NET_ACTIVE_WINDOW"))
        , m_stacking(atom("_NET_CLIENT_LIST_STACKING"))
        , m_state(atom("_NET_WM_STATE"))
        , m_fullScreen(atom("_NET_WM_STATE_FULLSCREEN"))
        , m_hidden(atom("_NET_WM_STATE_HIDDEN"))
    {
    }

    std::optional<QRect> bringAbove(QWidget &window) override { return fullScreenOver(window); }

    std::optional<QRect> fullScreenOver(const QWidget &window) override
    {
        // XWayland knows only the X11 windows: while the keyboard is with a
        // native Wayland window, which may be a slide show of its own in
        // front of them all, nothing the X server knows tells what is on
        // top, and a window over the X11 slides could stand above it.
        const xcb_window_t active = activeWindow();
        if (m_xwayland && active == XCB_NONE)
            return std::nullopt;
        // Those stacked above the window, top first (all where the list
        // lacks it), and the active one, which some window managers let the
        // window come above for a while: the name is shown above it all the
        // same, where a click on it leaves the slide show the keyboard.
        const QList<std::uint32_t> stacking = values(m_root, m_stacking, XCB_ATOM_WINDOW);
        const auto own = static_cast<xcb_window_t>(window.winId());
        QList<xcb_window_t> candidates(stacking.crbegin(), stacking.crend());
        if (const qsizetype ownAt = candidates.indexOf(own); ownAt >= 0)
            candidates.resize(ownAt);
        candidates.append(active);
        for (const xcb_window_t other : std::as_const(candidates)) {
            if (other == XCB_NONE || isOwnWindow(other) || !isShownFullScreen(other))
                continue;
            const std::optional<QRect> area = rootGeometry(other, window.devicePixelRatioF());
            if (area && area->intersects(window.frameGeometry()))
                return area;
        }
        return std::nullopt;
    }

private:
    bool hasExtension(const char *name)
    {
        const auto answer = xcbReply(xcb_query_extension_reply(
            m_connection, xcb_query_extension(m_connection, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr));
        return answer && answer->present;
    }

    xcb_atom_t atom(const char *name)
    {
        const auto answer = xcbReply(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr));
        return answer ? answer->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // The 32-bit values of a property (windows, atoms).
    QList<std::uint32_t> values(xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
    {
        constexpr std::uint32_t kMostValues = 4096;
        const auto answer = xcbReply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, property, type, 0, kMostValues), nullptr));
        if (!answer || answer->format != 32)
            return {};
        const auto *data = static_cast<const std::uint32_t *>(xcb_get_property_value(answer.get()));
        return QList<std::uint32_t>(data, data + xcb_get_property_value_length(answer.get()) / 4);
    }

    xcb_window_t activeWindow()
    {
        const QList<std::uint32_t> active = values(m_root, m_activeWindow, XCB_ATOM_WINDOW);
        return active.isEmpty() ? xcb_window_t(XCB_NONE) : active.first();
    }

    // Full screen, and on the screen: neither minimised nor on another
    // desktop (the window manager unmaps those).
    bool isShownFullScreen(xcb_window_t window)
    {
        const QList<std::uint32_t> state = values(window, m_state, XCB_ATOM_ATOM);
        if (!state.contains(m_fullScreen) || state.contains(m_hidden))
            return false;
        const auto attributes = xcbReply(
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    static bool isOwnWindow(xcb_window_t window)
    {
        const QWindowList own = QGuiApplication::allWindows();
        return std::any_of(own.cbegin(), own.cend(),
                           [window](const QWindow *w) { return w->handle() && w->winId() == window; });
    }

    // The window's area on the screen, in the program's coordinates.
    std::optional<QRect> rootGeometry(xcb_window_t window, qreal pixelRatio)
    {
        const auto geometry =
            xcbReply(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
        const auto place = xcbReply(xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr));
        if (!geometry || !place)
            return std::nullopt;
        const QRect pixels(place->dst_x, place->dst_y, geometry->width, geometry->height);
        return QRect(pixels.topLeft() / pixelRatio, pixels.size() / pixelRatio);
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    bool m_xwayland; // the X server of a Wayland session
    xcb_atom_t m_activeWindow;
    xcb_atom_t m_stacking;
    xcb_atom_t m_state;
    xcb_atom_t m_fullScreen;
    xcb_atom_t m_hidden;
};

} // namespace

std::unique_ptr<FullScreenFront> createFullScreenFront()
{
    if (auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
        return std::make_unique<X11FullScreenFront>(x11->connection());
    return noFullScreenFront();
}

} // namespace platform
