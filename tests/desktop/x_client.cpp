/*
 * Drives an X display from outside the program under test, over an xcb connection of its own. The
 * requests share m_connection, the root window found when connecting and the keyboard table in
 * m_symbols, so connected() has to hold before the rest is used. Requests to the window manager
 * are only sent and flushed, and their effect shows later through the query methods, which callers
 * poll. Each query waits for the server's answer and turns a failed one into an empty value, zero
 * or false. Names and key symbols are looked up afresh through atom() and keycode().
 */
#include "desktop/x_client.h"

#include "platform/x11/xcb_reply.h"

#include <QTest>

#include <xcb/xinerama.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

using platform::xcbReply;

// xcb_connect() gives back a connection object even when it fails, so the error state is what
// counts, not the pointer. After a failure m_symbols stays null and m_root stays 0. The root taken
// is that of the display's first screen.
XClient::XClient()
    : m_connection(xcb_connect(nullptr, nullptr))
{
    if (!connected())
        return;
    m_symbols.reset(xcb_key_symbols_alloc(m_connection));
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
}

XClient::~XClient()
{
    xcb_disconnect(m_connection);
}

bool XClient::connected() const
{
    return m_connection && xcb_connection_has_error(m_connection) == 0;
}

void XClient::activate(xcb_window_t window)
{
    askWindowManager(window, "_NET_ACTIVE_WINDOW", {2 /* from a pager */, XCB_CURRENT_TIME});
}

void XClient::makeFullScreen(xcb_window_t window)
{
    askWindowManager(window, "_NET_WM_STATE", {1 /* add */, atom("_NET_WM_STATE_FULLSCREEN"), 0, 2 /* from a pager */});
}

// The message goes to the root window, with the two substructure masks, because that is where a
// window manager listens; the window it concerns travels inside it. The event starts out zeroed,
// so values a caller leaves out are sent as 0: activate() gives two and the other three are 0. The
// list may hold at most five values, the size of data32.
void XClient::askWindowManager(xcb_window_t window, const char *request, std::initializer_list<std::uint32_t> data)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(request);
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(m_connection, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(m_connection);
}

// The geometry reply places a window relative to its parent, which is the frame once a window
// manager has put one around it. So only the size comes from there, and the position comes from
// translating the window's own corner (0, 0) to root coordinates. If either answer fails, the
// result is a null QRect.
QRect XClient::geometry(xcb_window_t window) const
{
    const auto size = xcbReply(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    const auto place = xcbReply(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr));
    return size && place ? QRect(place->dst_x, place->dst_y, size->width, size->height) : QRect();
}

// Besides answering, this is a round trip: it flushes what is queued and returns once the server
// has handled it. tap() and swapKeys() call it for that alone.
xcb_window_t XClient::focus() const
{
    const auto answer = xcbReply(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    return answer ? answer->focus : 0;
}

bool XClient::holdsFocus(xcb_window_t window) const
{
    const xcb_window_t focused = focus();
    // The focus often sits on a child of the window, or on a window beside it in the same frame,
    // so the two top-level windows are compared. No focus and focus on the root are ruled out
    // first, as neither lies in a top-level window.
    return focused == window || (focused != XCB_NONE && focused != m_root && topLevel(focused) == topLevel(window));
}

xcb_window_t XClient::activeWindow() const
{
    const auto answer = xcbReply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, m_root, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    // The length is in bytes. It is 0 when the property is absent, and then there is no value to
    // read.
    if (!answer || xcb_get_property_value_length(answer.get()) != sizeof(xcb_window_t))
        return XCB_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(answer.get()));
}

// Writes a window of 0 instead of deleting the property, so that programs watching the root see a
// value that names no window. activeWindow() then reads XCB_NONE.
void XClient::clearActiveWindow()
{
    const xcb_window_t none = XCB_NONE;
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32, 1,
                        &none);
    xcb_flush(m_connection);
}

bool XClient::demandsAttention(xcb_window_t window) const
{
    const auto answer = xcbReply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 32), nullptr));
    // A property that does not exist is still answered, with format 0, so a reply alone does not
    // mean that there are states to read.
    if (!answer || answer->format != 32)
        return false;
    const auto *states = static_cast<const xcb_atom_t *>(xcb_get_property_value(answer.get()));
    // The property length is in bytes and an atom takes four: 12 bytes are three states. The
    // request asks for at most 32 of them.
    const auto *end = states + xcb_get_property_value_length(answer.get()) / sizeof(xcb_atom_t);
    return std::find(states, end, atom("_NET_WM_STATE_DEMANDS_ATTENTION")) != end;
}

QList<xcb_window_t> XClient::managedWindows() const
{
    // The 1024 counts units of four bytes, so up to 1024 windows are read. Without the property
    // the value is empty, and so is the list.
    const auto answer = xcbReply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, m_root, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 1024),
        nullptr));
    if (!answer)
        return {};
    const auto *windows = static_cast<const xcb_window_t *>(xcb_get_property_value(answer.get()));
    return QList<xcb_window_t>(windows, windows + xcb_get_property_value_length(answer.get()) / sizeof(xcb_window_t));
}

bool XClient::fullScreen(xcb_window_t window) const
{
    const auto answer = xcbReply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 32), nullptr));
    if (!answer)
        return false;
    const auto *states = static_cast<const xcb_atom_t *>(xcb_get_property_value(answer.get()));
    const int count = xcb_get_property_value_length(answer.get()) / int(sizeof(xcb_atom_t));
    return std::find(states, states + count, atom("_NET_WM_STATE_FULLSCREEN")) != states + count;
}

std::uint32_t XClient::processId(xcb_window_t window) const
{
    const auto answer = xcbReply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (!answer || xcb_get_property_value_length(answer.get()) != sizeof(std::uint32_t))
        return 0;
    return *static_cast<const std::uint32_t *>(xcb_get_property_value(answer.get()));
}

// The type and the struts are set before the window is mapped, so that the window manager finds
// them when it first handles the panel. The window's id is not kept: the panel stays until this
// client disconnects. The result tells whether it became viewable before the wait ran out.
bool XClient::openTopPanel(int height)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    const xcb_window_t panel = xcb_generate_id(m_connection);
    const std::uint32_t values[] = {screen->black_pixel};
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, panel, m_root, 0, 0, screen->width_in_pixels,
                      static_cast<std::uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL, values);
    const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                        &dock);
    // left, right, top, bottom, then the start and end of each of them
    const std::uint32_t strut[12] = {0,
                                     0,
                                     static_cast<std::uint32_t>(height),
                                     0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     static_cast<std::uint32_t>(screen->width_in_pixels - 1),
                                     0,
                                     0};
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL,
                        32, 12, strut);
    // The older property takes just the first four values, the widths without their ranges. In the
    // full list the top strut runs from 0 to the last pixel column, 1919 on a screen 1920 wide.
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4,
                        strut);
    xcb_map_window(m_connection, panel);
    xcb_flush(m_connection);
    return QTest::qWaitFor([&] { return viewable(panel); });
}

// With Control and F5 the order is Control down, F5 down, F5 up, Control up, so the modifier is
// held for the whole stroke of the other key. Each symbol is turned into a key by the mapping
// m_symbols holds.
void XClient::tap(std::initializer_list<xcb_keysym_t> keysyms)
{
    for (const xcb_keysym_t keysym : keysyms)
        xcb_test_fake_input(m_connection, XCB_KEY_PRESS, keycode(keysym), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // The presses reach programs before the releases, as from a keyboard:
    // LibreOffice's slide show misses most keys whose press and release
    // come in one go.
    focus();
    for (auto it = std::rbegin(keysyms); it != std::rend(keysyms); ++it)
        xcb_test_fake_input(m_connection, XCB_KEY_RELEASE, keycode(*it), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // A round trip: the server has handled the keys when it answers.
    focus();
}

std::uint16_t XClient::modifierState() const
{
    const auto answer =
        xcbReply(xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr));
    // The low eight bits are Shift, Lock, Control and Mod1 to Mod5; the bits above them are mouse
    // buttons and are cut off.
    return answer ? answer->mask & 0xff : 0;
}

// Calling it again with the same two symbols puts the mapping back, since they are looked up where
// they are now.
bool XClient::swapKeys(xcb_keysym_t a, xcb_keysym_t b)
{
    const xcb_keycode_t codes[2] = {keycode(a), keycode(b)};
    if (!codes[0] || !codes[1])
        return false;
    // Both rows are read before either is written, or the second write would copy a row already
    // changed. They are copied because each reply ends with its turn of the loop. The row length
    // is the same for every key of the server, so the last one read serves both writes.
    std::vector<std::vector<xcb_keysym_t>> rows;
    std::uint8_t perKey = 0;
    for (const xcb_keycode_t code : codes) {
        const auto answer = xcbReply(
            xcb_get_keyboard_mapping_reply(m_connection, xcb_get_keyboard_mapping(m_connection, code, 1), nullptr));
        if (!answer)
            return false;
        perKey = answer->keysyms_per_keycode;
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(answer.get());
        rows.emplace_back(syms, syms + perKey);
    }
    xcb_change_keyboard_mapping(m_connection, 1, codes[0], perKey, rows[1].data());
    xcb_change_keyboard_mapping(m_connection, 1, codes[1], perKey, rows[0].data());
    // This client reads the new mapping too.
    m_symbols.reset(xcb_key_symbols_alloc(m_connection));
    focus();
    // Asks the fresh table: if a was on key 38 and b on 56, a must now be found on 56 and b on 38.
    return keycode(a) == codes[1] && keycode(b) == codes[0];
}

// The checked request waits for the server's verdict, and no error means that the grab holds. The
// modifiers must match exactly, so a lock that is on, such as Caps Lock, counts as one more. The
// key is fixed by the mapping at this moment, and ungrabKey() looks it up again: a swapKeys()
// between the two would make it name another key.
bool XClient::grabKey(xcb_keysym_t keysym, std::uint16_t modifiers)
{
    const auto cookie = xcb_grab_key_checked(m_connection, 1, m_root, modifiers, keycode(keysym), XCB_GRAB_MODE_ASYNC,
                                             XCB_GRAB_MODE_ASYNC);
    return !xcbReply(xcb_request_check(m_connection, cookie));
}

void XClient::ungrabKey(xcb_keysym_t keysym, std::uint16_t modifiers)
{
    xcb_ungrab_key(m_connection, keycode(keysym), m_root, modifiers);
    xcb_flush(m_connection);
}

bool XClient::receivedKeyPress(xcb_keysym_t keysym)
{
    bool received = false;
    // Empties the queue without waiting, and drops everything else in it, presses of other keys
    // included. A later call for another key sees only what has come since.
    while (const auto event = xcbReply(xcb_poll_for_event(m_connection))) {
        // The top bit marks events sent by another client and is masked off, so those count as
        // well.
        if ((event->response_type & 0x7f) == XCB_KEY_PRESS &&
            reinterpret_cast<const xcb_key_press_event_t *>(event.get())->detail == keycode(keysym))
            received = true;
    }
    return received;
}

// Viewable means that the window and all its ancestors are mapped. A window that no longer exists
// gives false, so this can be polled while windows come and go.
bool XClient::viewable(xcb_window_t window) const
{
    const auto answer = xcbReply(
        xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
    return answer && answer->map_state == XCB_MAP_STATE_VIEWABLE;
}

QList<QRect> XClient::heads() const
{
    QList<QRect> heads;
    const auto answer =
        xcbReply(xcb_xinerama_query_screens_reply(m_connection, xcb_xinerama_query_screens(m_connection), nullptr));
    if (!answer)
        return heads;
    const xcb_xinerama_screen_info_t *screens = xcb_xinerama_query_screens_screen_info(answer.get());
    for (int i = 0; i < xcb_xinerama_query_screens_screen_info_length(answer.get()); ++i)
        heads.append(QRect(screens[i].x_org, screens[i].y_org, screens[i].width, screens[i].height));
    return heads;
}

QList<xcb_window_t> XClient::viewableTopLevels() const
{
    QList<xcb_window_t> windows;
    const auto tree = xcbReply(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
    if (!tree)
        return windows;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    std::copy_if(children, children + xcb_query_tree_children_length(tree.get()), std::back_inserter(windows),
                 [this](xcb_window_t window) { return viewable(window); });
    return windows;
}

// Compares positions in one listing of the root's children, where a later place is higher: with
// frames 10, 20, 30, a window in 30 is above one in 10. Two windows in the same frame give false.
// Both frames must be in the listing.
bool XClient::stackedAbove(xcb_window_t a, xcb_window_t b) const
{
    const auto tree = xcbReply(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
    if (!tree)
        return false;
    const xcb_window_t *children = xcb_query_tree_children(tree.get()); // bottom to top
    const xcb_window_t *end = children + xcb_query_tree_children_length(tree.get());
    return std::find(children, end, topLevel(a)) > std::find(children, end, topLevel(b));
}

// Takes the first key that gives the symbol, or 0 when none does.
xcb_keycode_t XClient::keycode(xcb_keysym_t keysym) const
{
    const auto codes = xcbReply(xcb_key_symbols_get_keycode(m_symbols.get(), keysym));
    return codes ? codes.get()[0] : 0;
}

// The atom is created if nobody has used the name yet, so 0 means only that the request failed.
xcb_atom_t XClient::atom(const char *name) const
{
    const auto answer = xcbReply(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return answer ? answer->atom : 0;
}

// Climbs from parent to parent until the next one is the root. A client window 50 in a frame 40
// gives 40, and a window directly under the root gives itself. If a query fails on the way, the
// window reached so far is returned.
xcb_window_t XClient::topLevel(xcb_window_t window) const
{
    while (true) {
        const auto tree = xcbReply(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
        if (!tree || tree->parent == m_root || tree->parent == XCB_NONE)
            return window;
        window = tree->parent;
    }
}
