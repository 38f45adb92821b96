/*
 * Questions the X server over Qt's own xcb connection about a window's shape, place and frame,
 * takes pictures of the screen through Qt and moves the pointer with the xdotool program. Each
 * query blocks for its reply, and a failed one gives an empty value instead of an error. The
 * frame's rectangle is put together from the client area's place and size and the extents, and the
 * wait for a settled window compares that with Qt's view.
 */
#include "desktop/x11_probe.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QWidget>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace x11 {
namespace {

// The connection belongs to Qt and must not be closed here. It is null on platforms other than
// X11, so available() comes before the queries.
xcb_connection_t *connection()
{
    auto *x11App = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11App ? x11App->connection() : nullptr;
}

// xcb allocates replies with malloc and leaves freeing them to the caller.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(const char *name)
{
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection(), xcb_intern_atom(connection(), false, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

bool available()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && connection();
}

QRegion boundingShape(const QWidget &window)
{
    const auto id = static_cast<xcb_window_t>(window.winId());
    const ReplyPtr<xcb_shape_get_rectangles_reply_t> reply(
        xcb_shape_get_rectangles_reply(connection(), xcb_shape_get_rectangles(connection(), id, XCB_SHAPE_SK_BOUNDING),
                                       nullptr),
        &std::free);
    QRegion shape;
    if (!reply)
        return shape;
    const xcb_rectangle_t *rects = xcb_shape_get_rectangles_rectangles(reply.get());
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply.get()); ++i)
        shape += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    return shape;
}

QPoint screenPosition(const QWidget &window)
{
    xcb_connection_t *c = connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const ReplyPtr<xcb_translate_coordinates_reply_t> reply(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr), &std::free);
    // A failed query gives (0, 0), the same as a window in the screen's corner.
    return reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
}

QList<int> frameExtents(const QWidget &window)
{
    const auto id = static_cast<xcb_window_t>(window.winId());
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection(),
            xcb_get_property(connection(), false, id, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4), nullptr),
        &std::free);
    QList<int> extents;
    // An unset property comes back with format 0, which gives an empty list.
    if (!reply || reply->format != 32)
        return extents;
    const auto *values = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 16 for four extents.
    for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i)
        extents.append(static_cast<int>(values[i]));
    return extents;
}

QRect frameGeometry(const QWidget &window)
{
    xcb_connection_t *c = connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr),
                                                      &std::free);
    if (!geometry)
        return {};
    // Only the size is taken from the geometry reply: its position is relative to the parent,
    // which may be the manager's frame.
    const QRect client(screenPosition(window), QSize(geometry->width, geometry->height));
    const QList<int> extents = frameExtents(window);
    // The extents are left, right, top, bottom, but adjusted() takes left, top, right, bottom. A
    // client of 400x300 at (204, 180) with extents 4, 4, 30, 4 gives a frame of 408x334 at (200,
    // 150).
    return extents.size() == 4 ? client.adjusted(-extents[0], -extents[2], extents[1], extents[3]) : client;
}

bool waitUntilSettled(const QWidget &window)
{
    return waitUntilSteady([&]() -> std::optional<QRect> {
        const QList<int> extents = frameExtents(window);
        const QRect frame = frameGeometry(window);
        // An empty answer never counts as steady, so the wait goes on until Qt's geometry matches
        // the server's client area.
        if (extents.size() != 4 ||
            window.geometry() != frame.adjusted(extents[0], extents[2], -extents[1], -extents[3]))
            return std::nullopt;
        return frame;
    });
}

QImage screenshot(const QRect &area)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

bool xdotool(const QStringList &arguments)
{
    // Blocks until xdotool ends, with no events handled meanwhile. A program that cannot be
    // started gives a negative code, so that is false too.
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

} // namespace x11
