/*
 * Gives window code its access to the X server, with null or no atom where there is none.
 */
#include "platform/XConnection.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <cstring>

namespace platform {

xcb_connection_t* connectionOf(const QWindow* window)
{
    // Other platforms may offer the interface too, without a connection of their own.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // A window has no handle until its native window is created.
    if (!x11 || QGuiApplication::platformName() != u"xcb" || !window || !window->handle())
        return nullptr;
    return x11->connection();
}

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    // Each call waits for a round trip to the server, as no atom is cached here.
    const Reply<xcb_intern_atom_reply_t> reply{
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr)};
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace platform
