#include "platform/WindowFrame.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// The window manager hints of the Motif toolkit, which window managers of every kind still read.
constexpr std::uint32_t kHasFunctions = 0x1;
constexpr std::uint32_t kHasDecorations = 0x2;
constexpr std::uint32_t kFunctionMove = 0x4;
constexpr std::uint32_t kDecorationsAlways = 0x2 | 0x8; // border and title

/// A feature of the frame: what the window manager lets the user do, and the part of the frame that does it.
struct Offer {
    FrameFeature feature;
    std::uint32_t function;
    std::uint32_t decoration;
};

// The window menu holds a close item, so it comes only with the close box.
constexpr std::array<Offer, 4> kOffers{{
    {FrameFeature::Close, 0x20, 0x10},
    {FrameFeature::Minimise, 0x8, 0x20},
    {FrameFeature::Maximise, 0x10, 0x40},
    {FrameFeature::Resize, 0x2, 0x4},
}};

using MotifHints = std::array<std::uint32_t, 5>;

MotifHints motifHints(FrameFeatures features)
{
    std::uint32_t functions = kFunctionMove;
    std::uint32_t decorations = kDecorationsAlways;
    for (const Offer& offer : kOffers) {
        if (features.testFlag(offer.feature)) {
            functions |= offer.function;
            decorations |= offer.decoration;
        }
    }
    return {kHasFunctions | kHasDecorations, functions, decorations, 0, 0};
}

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, std::strlen(name), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

/// The connection to the X server of a window that exists there, or null.
xcb_connection_t* connectionOf(const QWindow* window)
{
    // Other platforms may offer the interface too, without a connection of their own.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() != u"xcb" || !window || !window->handle())
        return nullptr;
    return connection;
}

} // namespace

void describeFrame(QWindow* window, FrameFeatures features)
{
    xcb_connection_t* connection = connectionOf(window);
    if (!connection)
        return;
    const xcb_atom_t atom = atomNamed(connection, "_MOTIF_WM_HINTS");
    if (atom == XCB_ATOM_NONE)
        return;
    const MotifHints hints = motifHints(features);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window->winId(), atom, atom, 32, hints.size(), hints.data());
    xcb_flush(connection);
}

void describeOwner(QWindow* window)
{
    xcb_connection_t* connection = connectionOf(window);
    const QWindow* owner = window ? window->transientParent() : nullptr;
    if (!connection || !owner || !owner->handle())
        return;
    const xcb_window_t ownerId = owner->winId();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window->winId(), XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW,
                        32, 1, &ownerId);
    xcb_flush(connection);
}

} // namespace platform
