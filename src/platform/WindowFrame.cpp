#include "platform/WindowFrame.h"

#include "platform/XConnection.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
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

/// Whether the window manager still holds the window, by the state that it gives each window that it manages.
bool isManaged(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t state = atomNamed(connection, "WM_STATE");
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, state, state, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    constexpr std::uint32_t kWithdrawn = 0;
    const bool managed = reply && xcb_get_property_value_length(reply) >= 4
                         && *static_cast<const std::uint32_t*>(xcb_get_property_value(reply)) != kWithdrawn;
    std::free(reply);
    return managed;
}

/// Waits for the window manager to change a window's state, and runs its task once the manager has let it go.
class Withdrawal : public QObject, public QAbstractNativeEventFilter {
public:
    Withdrawal(QWindow* window, std::function<void()> then)
        : QObject(window)
        , m_connection(connectionOf(window))
        , m_window(window->winId())
        , m_then(std::move(then))
    {
        qGuiApp->installNativeEventFilter(this);
        // A manager that never answers does not keep the window out of sight.
        constexpr std::chrono::seconds kPatience{2};
        QTimer::singleShot(kPatience, this, &Withdrawal::finish);
    }

    ~Withdrawal() override { qGuiApp->removeNativeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(Withdrawal)

    bool nativeEventFilter(const QByteArray& /*eventType*/, void* message, qintptr* /*result*/) override
    {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        constexpr std::uint8_t kNotSent = 0x7f;
        if ((event->response_type & kNotSent) == XCB_PROPERTY_NOTIFY
            && reinterpret_cast<const xcb_property_notify_event_t*>(event)->window == m_window)
            QMetaObject::invokeMethod(this, &Withdrawal::check, Qt::QueuedConnection);
        return false;
    }

private:
    void check()
    {
        if (!isManaged(m_connection, m_window))
            finish();
    }

    void finish()
    {
        if (std::exchange(m_finished, true))
            return;
        m_then();
        deleteLater();
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_window;
    std::function<void()> m_then;
    bool m_finished = false;
};

} // namespace

void afterWithdrawal(QWindow* window, std::function<void()> then)
{
    xcb_connection_t* connection = connectionOf(window);
    if (!connection || !isManaged(connection, window->winId()))
        then();
    else
        new Withdrawal(window, std::move(then));
}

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
