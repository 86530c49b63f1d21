/*
 * Talks to the X server over Qt's own connection to read the desktop's sound settings, to bring a
 * window to the current workspace and to find where the program's other copies stand. Each of
 * these asks Connection() first and, without one, does nothing or returns its defaults. A query is
 * a request and then a blocking wait for the reply, which may be null and must be freed here.
 * TPlacingTurn makes no X11 calls: it waits on a socket claim so that copies place their windows
 * in turn.
 */
#include "platform/X11Desktop.h"

#include "core/XSettings.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// The 0 (only_if_exists) has the server create an atom nobody has named yet, so XCB_ATOM_NONE
// comes back only when the request fails. Each call waits for the server's answer.
xcb_atom_t Atom(xcb_connection_t *c, const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// A message to the window manager about a window, as EWMH has them sent to the root window.
void Ask(xcb_connection_t *c, xcb_window_t root, xcb_window_t window, xcb_atom_t type,
         uint32_t first, uint32_t second)
{
    // Zeroed, so the three data words not set below go out as 0.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    event.data.data32[0] = first;
    event.data.data32[1] = second;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
}

// Qt's own connection to the X server; none where the program does not run on X11 (offscreen
// answers for X11 too, with no connection).
xcb_connection_t *Connection()
{
    auto *x11 = qGuiApp && QGuiApplication::platformName() == QLatin1String("xcb")
                    ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                    : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

DesktopSound DesktopSoundSettings()
{
    DesktopSound sound;
    xcb_connection_t *c = Connection();
    if (!c)
        return sound;
    // The manager of the first screen, which Qt's connection shows the windows on.
    const xcb_get_selection_owner_cookie_t asked =
        xcb_get_selection_owner(c, Atom(c, "_XSETTINGS_S0"));
    xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(c, asked, nullptr);
    const xcb_window_t manager = owner ? owner->owner : xcb_window_t(XCB_NONE);
    std::free(owner);
    // No owner of the selection means no XSETTINGS manager is running: the defaults stand and
    // eventSoundsKnown stays false.
    if (manager == XCB_NONE)
        return sound;
    const xcb_atom_t settings = Atom(c, "_XSETTINGS_SETTINGS");
    constexpr uint32_t MostWords = 1 << 16; // 256 KiB, far more than any desktop publishes
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, manager, settings, settings, 0, MostWords);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    if (!reply)
        return sound;
    const XSettings published =
        ParseXSettings(std::string_view(static_cast<const char *>(xcb_get_property_value(reply)),
                                        std::size_t(xcb_get_property_value_length(reply))));
    // The view given to the parser points into the reply, so the reply is freed only after
    // parsing.
    std::free(reply);
    if (const auto on = published.integers.find("Net/EnableEventSounds");
        on != published.integers.end()) {
        // An integer of 0 turns the sounds off and any other value turns them on; the second flag
        // tells a published "on" from the default one.
        sound.eventSounds = on->second != 0;
        sound.eventSoundsKnown = true;
    }
    if (const auto theme = published.strings.find("Net/SoundThemeName");
        theme != published.strings.end())
        sound.theme = QString::fromStdString(theme->second);
    return sound;
}

void ActivateOnCurrentDesktop(QWidget *window)
{
    xcb_connection_t *c = Connection();
    if (!c || !window)
        return;
    // winId() creates the native window if the widget has none yet, so there is an id to name in
    // the messages.
    const xcb_window_t id = xcb_window_t(window->winId());
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return;
    constexpr uint32_t FromAPager = 2;
    const xcb_atom_t current = Atom(c, "_NET_CURRENT_DESKTOP");
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, screen->root, current, XCB_ATOM_CARDINAL, 0, 1);
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr)) {
        // Exactly one 32-bit item is accepted. A missing property comes back with format 0, and
        // then the move is skipped while the activation below is still asked for.
        if (reply->format == 32 && xcb_get_property_value_length(reply) == 4) {
            const uint32_t desktop = *static_cast<const uint32_t *>(xcb_get_property_value(reply));
            // The move goes out before the activation: a window manager asked to activate a window
            // on another workspace may switch the person there instead.
            Ask(c, screen->root, id, Atom(c, "_NET_WM_DESKTOP"), desktop, FromAPager);
        }
        std::free(reply);
    }
    Ask(c, screen->root, id, Atom(c, "_NET_ACTIVE_WINDOW"), FromAPager, XCB_CURRENT_TIME);
    // xcb_send_event only queues the message, and no reply is awaited after the last one, so
    // without the flush it could stay in the buffer.
    xcb_flush(c);
}

namespace {

// A window property of 32-bit items; empty where it is not there.
std::vector<uint32_t> Cardinals(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property,
                                xcb_atom_t type, uint32_t most = 4096)
{
    std::vector<uint32_t> values;
    // The limit counts 32-bit items, not bytes; a property longer than that is cut to its first
    // items.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, window, property, type, 0, most);
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr)) {
        if (reply->format == 32) {
            const auto *items = static_cast<const uint32_t *>(xcb_get_property_value(reply));
            // The value's length is in bytes: 16 bytes give 4 items.
            values.assign(items, items + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
    }
    return values;
}

bool IsProgramWindow(xcb_connection_t *c, xcb_window_t window)
{
    // Asks for at most 64 words, which is 256 bytes.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64);
    bool ours = false;
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr)) {
        const std::string_view value(static_cast<const char *>(xcb_get_property_value(reply)),
                                     std::size_t(xcb_get_property_value_length(reply)));
        // WM_CLASS holds two zero-terminated strings, the instance name and then the class name;
        // only the first is compared, to the letter. A window without the property gives an empty
        // view and does not match.
        ours = value.substr(0, value.find('\0')) == "tallimar";
        std::free(reply);
    }
    return ours;
}

} // namespace

QList<QRect> OtherProgramWindows(const QWidget *own)
{
    QList<QRect> frames;
    xcb_connection_t *c = Connection();
    if (!c)
        return frames;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return frames;
    // With no own window this is XCB_NONE, which no listed window equals, so none is left out as
    // the caller's.
    const xcb_window_t self = own ? xcb_window_t(own->winId()) : XCB_NONE;
    std::vector<uint32_t> windows =
        Cardinals(c, screen->root, Atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    if (windows.empty()) {
        const xcb_query_tree_cookie_t tree = xcb_query_tree(c, screen->root);
        if (xcb_query_tree_reply_t *reply = xcb_query_tree_reply(c, tree, nullptr)) {
            const xcb_window_t *children = xcb_query_tree_children(reply);
            windows.assign(children, children + xcb_query_tree_children_length(reply));
            std::free(reply);
        }
    }
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    for (const uint32_t window : windows) {
        // The own window is dropped before its class is asked for, as it would match too.
        if (window == self || !IsProgramWindow(c, window))
            continue;
        const xcb_get_window_attributes_cookie_t seen = xcb_get_window_attributes(c, window);
        xcb_get_window_attributes_reply_t *attributes =
            xcb_get_window_attributes_reply(c, seen, nullptr);
        // Viewable means that the window and all its ancestors are mapped, so an unmapped one is
        // passed over. Override-redirect windows, such as menus and tooltips, are not managed and
        // do not count. A window closed since the list was read gives no attributes and is
        // skipped.
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
                              !attributes->override_redirect;
        std::free(attributes);
        if (!viewable)
            continue;
        xcb_get_geometry_reply_t *geometry =
            xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
        // The position in the geometry is relative to the parent, which may be the window
        // manager's frame, so the window's own corner (0, 0) is translated to the root instead.
        xcb_translate_coordinates_reply_t *at = xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, window, screen->root, 0, 0), nullptr);
        // The window may close between two requests, so both replies are needed; both are freed
        // either way, as free takes null.
        if (geometry && at) {
            // Left, right, top, bottom, as the window manager says; none without one.
            const std::vector<uint32_t> frame = Cardinals(c, window, extents, XCB_ATOM_CARDINAL, 4);
            const int left = frame.size() == 4 ? int(frame[0]) : 0;
            const int right = frame.size() == 4 ? int(frame[1]) : 0;
            const int top = frame.size() == 4 ? int(frame[2]) : 0;
            const int bottom = frame.size() == 4 ? int(frame[3]) : 0;
            // A client area of 400 x 300 at (105, 130) with extents 5, 5, 30, 5 gives a frame of
            // 410 x 335 at (100, 100).
            frames.append(QRect(at->dst_x - left, at->dst_y - top, geometry->width + left + right,
                                geometry->height + top + bottom));
        }
        std::free(geometry);
        std::free(at);
    }
    return frames;
}

// Blocks the calling thread until the turn comes. The turn lasts as long as this object, whose
// claim_ gives it up when destroyed, so the object must outlive the placing of the window.
TPlacingTurn::TPlacingTurn()
{
    // User 1000 on display :0 claims "tallimar-placing-1000-:0"; copies of other users or on other
    // displays do not wait for this one.
    const std::string name =
        "tallimar-placing-" + std::to_string(::getuid()) + '-' + qgetenv("DISPLAY").toStdString();
    const QDeadlineTimer deadline(30000); // fifty copies at login each take a moment
    while (!deadline.hasExpired()) {
        // Taken and Unavailable both end the wait: where no claim can be had, trying again would
        // only delay the window.
        if (claim_.Take(name) != TUserClaim::HeldByAnother)
            return;
        // Nothing signals that a claim is free, so it is tried again every 20 ms, at most about
        // 1500 times in the 30 s.
        QThread::msleep(20);
    }
}
