/*
 * Asks the desktop portal for a screenshot over D-Bus and turns its answer into one picture per
 * display. `start` subscribes to the response before it sends the call; the response, an error
 * reply or the portal's exit then ends the request. `m_request` holds the path being waited for
 * and is empty when idle, so each of these handlers can tell whether there is still something to
 * answer.
 */
#include "platform/ScreenshotPortal.h"

#include "platform/Literals.h"
#include "platform/PictureCodec.h"

#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

namespace {

const QString kService = u"org.freedesktop.portal.Desktop"_s;
const QString kPortalPath = u"/org/freedesktop/portal/desktop"_s;
const QString kRequestInterface = u"org.freedesktop.portal.Request"_s;

enum Response : uint { Success = 0, Cancelled = 1 };

QDBusMessage screenshotCall(const QString& token)
{
    auto call =
        QDBusMessage::createMethodCall(kService, kPortalPath, u"org.freedesktop.portal.Screenshot"_s, u"Screenshot"_s);
    const QString parentWindow;
    return call << parentWindow << QVariantMap{{u"handle_token"_s, token}, {u"interactive"_s, false}};
}

/// The response may overtake the reply that names its request, so the portal's rule for that name is applied here.
QString requestPath(const QDBusConnection& bus, const QString& token)
{
    // The unique name `:1.42` and the token `capture1` give
    // `/org/freedesktop/portal/desktop/request/1_42/capture1`.
    return u"%1/request/%2/%3"_s.arg(kPortalPath, bus.baseService().mid(1).replace(u'.', u'_'), token);
}

/// The portal gives one picture of the whole desktop.
QList<ScreenPicture> displaysIn(const QImage& pixels)
{
    // Treated as one big display, so that `copy` derives the scale from the width of the whole
    // desktop and cuts each screen out of it.
    const ScreenPicture desktop{QGuiApplication::primaryScreen()->virtualGeometry(), pixels};
    QList<ScreenPicture> displays;
    for (const QScreen* screen : QGuiApplication::screens())
        displays.append({screen->geometry(), desktop.copy(screen->geometry())});
    return displays;
}

} // namespace

ScreenshotPortal::ScreenshotPortal(std::optional<QDBusConnection> bus)
    : m_bus(std::move(bus))
{}

void ScreenshotPortal::start()
{
    connectToBus();
    if (!m_bus->isConnected())
        return fail(m_bus->lastError().message());

    const int number = ++m_requestCount;
    const QString token = u"capture%1"_s.arg(number);
    await(requestPath(*m_bus, token));

    auto* call = new QDBusPendingCallWatcher(m_bus->asyncCall(screenshotCall(token)), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call, number] {
        call->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *call;
        // A later `start` has raised the count, or the request has already ended: subscribing now
        // would revive a finished request or replace the newer one.
        if (number != m_requestCount || m_request.isEmpty())
            return;
        if (reply.isError())
            fail(reply.error().message());
        else
            await(reply.value().path());
    });
}

void ScreenshotPortal::takeResponse(uint response, const QVariantMap& results)
{
    // Ends the request before any signal goes out, so a receiver may call `start` again at once
    // without its new request being dropped here.
    await({});
    if (response == Cancelled)
        return emit declined();
    if (response != Success)
        return fail({});

    const QString path = QUrl(results.value(u"uri"_s).toString()).toLocalFile();
    const Result<QImage> pixels = platform::readPictureFile(path);
    if (!pixels)
        return fail(pixels.reason());
    // The file was made for this request alone, and shows everything that was on the screen.
    QFile::remove(path);
    emit captured(displaysIn(*pixels));
}

void ScreenshotPortal::connectToBus()
{
    // The watcher doubles as the mark that the setup has been done.
    if (m_portalWatcher)
        return;
    if (!m_bus)
        m_bus = QDBusConnection::sessionBus();
    m_portalWatcher = new QDBusServiceWatcher(kService, *m_bus, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(m_portalWatcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        // A portal that has left the bus can no longer respond, so a pending request would
        // otherwise wait forever.
        if (!m_request.isEmpty())
            fail({});
    });
}

void ScreenshotPortal::await(const QString& request)
{
    if (request == m_request)
        return;
    const char* slot = SLOT(takeResponse(uint, QVariantMap));
    if (!m_request.isEmpty())
        m_bus->disconnect(kService, m_request, kRequestInterface, u"Response"_s, this, slot);
    m_request = request;
    if (!m_request.isEmpty())
        m_bus->connect(kService, m_request, kRequestInterface, u"Response"_s, this, slot);
}

void ScreenshotPortal::fail(const QString& detail)
{
    await({});
    // Trimming removes the line break left over when there is no detail.
    emit failed(u"画面を読み取れませんでした。\n%1"_s.arg(detail).trimmed());
}
