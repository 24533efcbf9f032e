#include "platform/Launch.h"

#include "platform/XConnection.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {
namespace {

constexpr std::uint8_t kNotSent = 0x7f;

/// The start-up notification protocol puts the time of the action after "_TIME" at the end of the id.
quint32 timeInId(const QByteArray& id)
{
    const qsizetype mark = id.lastIndexOf("_TIME");
    bool ok = false;
    const quint32 time = mark < 0 ? 0 : id.mid(mark + 5).toUInt(&ok);
    return ok ? time : 0;
}

} // namespace

/// Read as the time of a change that a window of a connection of its own makes.
quint32 displayTime()
{
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        return 0;
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    quint32 time = 0;
    if (!xcb_connection_has_error(connection)) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber && screens.rem > 1; ++i)
            xcb_screen_next(&screens);
        const xcb_window_t window = xcb_generate_id(connection);
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screens.data->root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
        xcb_flush(connection);
        while (const Reply<xcb_generic_event_t> event{xcb_wait_for_event(connection)}) {
            if ((event->response_type & kNotSent) == XCB_PROPERTY_NOTIFY) {
                time = reinterpret_cast<const xcb_property_notify_event_t*>(event.get())->time;
                break;
            }
        }
    }
    xcb_disconnect(connection);
    return time;
}

namespace {

/// Where the window manager reads the time of a window's last use: the window that it names for that, or itself.
xcb_window_t userTimeWindow(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t named = atomNamed(connection, "_NET_WM_USER_TIME_WINDOW");
    const Reply<xcb_get_property_reply_t> reply{xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, named, XCB_ATOM_WINDOW, 0, 1), nullptr)};
    if (reply && xcb_get_property_value_length(reply.get()) >= int(sizeof(xcb_window_t)))
        return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    return window;
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window)
{
    const Reply<xcb_get_geometry_reply_t> reply{
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr)};
    return reply ? reply->root : xcb_window_t(XCB_NONE);
}

} // namespace

Launch thisLaunch()
{
    Launch launch{qgetenv("DESKTOP_STARTUP_ID")};
    launch.time = timeInId(launch.startupId);
    return launch;
}

void openFor(QWindow* window, const Launch& launch)
{
    window->create();
    xcb_connection_t* connection = connectionOf(window);
    if (!connection || launch.startupId.isEmpty())
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window->winId(), atomNamed(connection, "_NET_STARTUP_ID"),
                        atomNamed(connection, "UTF8_STRING"), 8, launch.startupId.size(), launch.startupId.constData());
    xcb_flush(connection);
}

void activateFor(QWindow* window, const Launch& launch)
{
    xcb_connection_t* connection = connectionOf(window);
    if (!connection || !launch.time) {
        window->requestActivate();
        return;
    }
    // The window counts as used at the moment of the action, which is what the window manager weighs against the
    // use of the window that has the focus.
    const xcb_window_t id = window->winId();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, userTimeWindow(connection, id),
                        atomNamed(connection, "_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL, 32, 1, &launch.time);
    constexpr std::uint32_t kFromAnApplication = 1;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = atomNamed(connection, "_NET_ACTIVE_WINDOW");
    message.data.data32[0] = kFromAnApplication;
    message.data.data32[1] = launch.time;
    xcb_send_event(connection, 0, rootOf(connection, id),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

} // namespace platform
