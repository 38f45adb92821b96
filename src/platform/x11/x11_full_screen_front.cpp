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

// Asks the X server, when asked, which window the window manager has made
// active and whether it is full screen (_NET_ACTIVE_WINDOW,
// _NET_WM_STATE_FULLSCREEN). Nothing is watched in between.
class X11FullScreenFront final : public FullScreenFront
{
public:
    explicit X11FullScreenFront(xcb_connection_t *connection)
        : m_connection(connection)
        , m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
    {
    }

    std::optional<QRect> bringAbove(QWidget &window) override
    {
        const xcb_window_t active = activeWindow();
        if (active == XCB_NONE || isOwnWindow(active) || !isFullScreen(active))
            return std::nullopt;
        const std::optional<QRect> area = rootGeometry(active, window.devicePixelRatioF());
        if (!area || !area->intersects(window.frameGeometry()))
            return std::nullopt;
        return area;
    }

private:
    xcb_atom_t atom(const char *name)
    {
        const auto answer = xcbReply(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr));
        return answer ? answer->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // The 32-bit values of a property (windows, atoms).
    QList<std::uint32_t> values(xcb_window_t window, const char *property, xcb_atom_t type)
    {
        const auto answer = xcbReply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, atom(property), type, 0, 64), nullptr));
        if (!answer || answer->format != 32)
            return {};
        const auto *data = static_cast<const std::uint32_t *>(xcb_get_property_value(answer.get()));
        return QList<std::uint32_t>(data, data + xcb_get_property_value_length(answer.get()) / 4);
    }

    xcb_window_t activeWindow()
    {
        const QList<std::uint32_t> active = values(m_root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
        return active.isEmpty() ? xcb_window_t(XCB_NONE) : active.first();
    }

    bool isFullScreen(xcb_window_t window)
    {
        return values(window, "_NET_WM_STATE", XCB_ATOM_ATOM).contains(atom("_NET_WM_STATE_FULLSCREEN"));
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
};

} // namespace

std::unique_ptr<FullScreenFront> createFullScreenFront()
{
    if (auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
        return std::make_unique<X11FullScreenFront>(x11->connection());
    return noFullScreenFront();
}

} // namespace platform
