/*
 * Talks to the X server over Qt's own connection, which is borrowed and so never closed here.
 * Reading the sound settings goes from the selection's owner to a property on that owner's window,
 * and each step that yields nothing returns the defaults. Activating a window sends client
 * messages to the root window and waits for no answer, so the caller does not learn whether the
 * window manager complied.
 */
#include "platform/X11Desktop.h"

#include "core/XSettings.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// Looks the name up with a round trip to the server on each call. The 0 has the server create a
// name it does not know yet, so XCB_ATOM_NONE comes back only when there is no reply.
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
    // The braces zero the data words that are not set below, so nothing undefined is sent.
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
    // No reply and a selection without an owner both end as XCB_NONE: no settings manager is
    // running.
    const xcb_window_t manager = owner ? owner->owner : xcb_window_t(XCB_NONE);
    std::free(owner);
    if (manager == XCB_NONE)
        return sound;
    const xcb_atom_t settings = Atom(c, "_XSETTINGS_SETTINGS");
    constexpr uint32_t MostWords = 1 << 16; // 256 KiB, far more than any desktop publishes
    // The length is counted in 32-bit words: 65536 of them are 262144 bytes. The property must
    // also have the settings type; with another type the server returns no data.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, manager, settings, settings, 0, MostWords);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    if (!reply)
        return sound;
    // The view points into the reply's own memory, so the parsing has to come before the free.
    const XSettings published =
        ParseXSettings(std::string_view(static_cast<const char *>(xcb_get_property_value(reply)),
                                        std::size_t(xcb_get_property_value_length(reply))));
    std::free(reply);
    if (const auto on = published.integers.find("Net/EnableEventSounds");
        on != published.integers.end())
        sound.eventSounds = on->second != 0;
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
    // winId() creates the native window if there is none yet, so there is an id to send.
    const xcb_window_t id = xcb_window_t(window->winId());
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return;
    constexpr uint32_t FromAPager = 2;
    const xcb_atom_t current = Atom(c, "_NET_CURRENT_DESKTOP");
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, screen->root, current, XCB_ATOM_CARDINAL, 0, 1);
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr)) {
        // One 32-bit number is 4 bytes. A root window without the property answers with format 0;
        // the move is then left out and the activation is still asked for.
        if (reply->format == 32 && xcb_get_property_value_length(reply) == 4) {
            const uint32_t desktop = *static_cast<const uint32_t *>(xcb_get_property_value(reply));
            // Sent before the activation, and the server keeps the order: the window is asked onto
            // the current workspace first and activated there.
            Ask(c, screen->root, id, Atom(c, "_NET_WM_DESKTOP"), desktop, FromAPager);
        }
        std::free(reply);
    }
    Ask(c, screen->root, id, Atom(c, "_NET_ACTIVE_WINDOW"), FromAPager, XCB_CURRENT_TIME);
    // xcb only queues the requests; without the flush they could wait until something else is
    // sent.
    xcb_flush(c);
}
