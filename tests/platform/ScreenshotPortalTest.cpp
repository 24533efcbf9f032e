/*
 * Checks the screenshot request over D-Bus against a fake portal on a session bus. Starting a
 * capture sends a method call, which the fake keeps; the test then sends the reply that names the
 * request's path and the Response signal with the result, in whichever order it wants to try. The
 * capture's signals are gathered as words in one list, so a test sees which outcome came and
 * whether there was more than one.
 */
#include "platform/ScreenshotPortal.h"

#include "platform/Picture.h"
#include "support/Scratch.h"
#include "support/SessionBus.h"
#include "support/Test.h"
#include "support/Ui.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QScreen>
#include <QUrl>

namespace {

/// A connection of its own to the session bus, as another process would have.
class Peer {
public:
    explicit Peer(const QString& name)
        : bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name))
    {}
    ~Peer() { QDBusConnection::disconnectFromBus(bus.name()); }
    Q_DISABLE_COPY_MOVE(Peer)

    QDBusConnection bus;
};

/// Stands in for xdg-desktop-portal: keeps each call for the test to answer.
class FakePortal : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override
    {
        // QtDBus may call this from its own thread, so the message is copied and the list is
        // changed in the thread of this object, where the tests read it.
        QMetaObject::invokeMethod(this, [this, message] { calls << message; });
        // True tells QtDBus that the message is dealt with; otherwise it would answer the call
        // with an error itself.
        return true;
    }

    QList<QDBusMessage> calls;
};

const QString kService = u"org.freedesktop.portal.Desktop"_s;

struct Portal : testing::Test {
    Portal()
    {
        server.bus.registerVirtualObject(u"/org/freedesktop/portal/desktop"_s, &portal);
        server.bus.registerService(kService);
        QObject::connect(&capture, &ScreenCapture::declined, [this] { outcomes << u"declined"_s; });
        QObject::connect(&capture, &ScreenCapture::failed, [this] { outcomes << u"failed"_s; });
        QObject::connect(&capture, &ScreenCapture::captured, [this](const QList<ScreenPicture>& pictures) {
            outcomes << u"captured"_s;
            displays = pictures;
        });
    }

    /// Starts a capture, and gives its call and the path of its request.
    std::pair<QDBusMessage, QString> request()
    {
        capture.start();
        EXPECT_TRUE(test::waitUntil([this] { return !portal.calls.isEmpty(); }));
        const QDBusMessage call = portal.calls.takeFirst();
        EXPECT_EQ(call.interface() + u'.' + call.member() + u' ' + call.signature(),
                  u"org.freedesktop.portal.Screenshot.Screenshot sa{sv}"_s);
        const QString token = qdbus_cast<QVariantMap>(call.arguments().last()).value(u"handle_token"_s).toString();
        // The path can be worked out before any reply: a caller :1.5 with the token t gets a path
        // that ends in request/1_5/t.
        const QString sender = call.service().remove(u':').replace(u'.', u'_');
        return {call, u"/org/freedesktop/portal/desktop/request/%1/%2"_s.arg(sender, token)};
    }

    void reply(const QDBusMessage& call, const QString& path) const
    {
        server.bus.send(call.createReply(QVariant::fromValue(QDBusObjectPath(path))));
    }

    static void respond(const Peer& sender, const QString& path, uint response, const QString& file = {})
    {
        auto signal = QDBusMessage::createSignal(path, u"org.freedesktop.portal.Request"_s, u"Response"_s);
        sender.bus.send(signal << response << QVariantMap{{u"uri"_s, QUrl::fromLocalFile(file).toString()}});
    }

    QString outcome()
    {
        EXPECT_TRUE(test::waitUntil([this] { return !outcomes.isEmpty(); }));
        // Emptying the list lets one test await several outcomes in turn, and joining shows a
        // surplus one, as in "captured failed".
        return std::exchange(outcomes, {}).join(u' ');
    }

    // Members are built in this order and destroyed in reverse: the bus comes before the
    // connections to it, and the capture goes before its connection.
    test::SessionBus session;
    FakePortal portal;
    Peer server{u"portal"_s};
    Peer client{u"client"_s};
    ScreenshotPortal capture{client.bus};
    QStringList outcomes;
    QList<ScreenPicture> displays;
};

TEST_F(Portal, ItsPictureIsTakenAndItsFileRemovedEvenIfTheResponseOvertakesTheReply)
{
    const test::ScratchFolder folder;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // At twice the screen's size the picture has scale 2, so the area of 3 × 3 at (10, 20) is the
    // 6 × 6 pixels at (20, 40), with the red one among them.
    QImage pixels = platform::newPicture(screen.size() * 2);
    pixels.setPixelColor(21, 41, Qt::red);
    ASSERT_TRUE(pixels.save(folder.path(u"画面 1.png"_s)));

    const auto [call, path] = request();
    respond(server, path, 0, folder.path(u"画面 1.png"_s));
    reply(call, path);
    ASSERT_EQ(outcome(), u"captured"_s);
    ASSERT_EQ(displays.size(), 1);
    EXPECT_EQ(displays[0].geometry, screen);
    EXPECT_EQ(displays[0].copy({10, 20, 3, 3}), pixels.copy(20, 40, 6, 6));
    EXPECT_THAT(folder.names(), testing::IsEmpty());
}

TEST_F(Portal, EveryOtherAnswerEndsTheCaptureToo)
{
    const std::pair<uint, QString> cases[] = {{1, u"declined"_s}, {2, u"failed"_s}, {0, u"failed"_s}};
    for (const auto& [response, expected] : cases) {
        const auto [call, path] = request();
        reply(call, path);
        respond(server, path, response, u"/no/such/file.png"_s);
        EXPECT_EQ(outcome(), expected);
    }

    server.bus.send(request().first.createErrorReply(QDBusError::UnknownMethod, u"no screenshots here"_s));
    EXPECT_EQ(outcome(), u"failed"_s);

    const auto [call, path] = request();
    reply(call, path);
    server.bus.unregisterService(kService);
    EXPECT_EQ(outcome(), u"failed"_s) << "the portal has gone";
    capture.start();
    EXPECT_EQ(outcome(), u"failed"_s) << "there is no portal";
}

TEST_F(Portal, OnlyThePortalsResponseToTheLatestRequestCounts)
{
    const auto [earlierCall, earlierPath] = request();
    const auto [call, path] = request();
    reply(earlierCall, earlierPath);
    // Were this answer to the replaced request heeded, the outcome would be "failed" and not
    // "declined".
    respond(server, earlierPath, 2);

    const Peer stranger(u"stranger"_s);
    respond(stranger, path, 2);
    // The bus handles the messages of one connection in order, so once this blocking call returns,
    // the stranger's signal has been passed on, before the real response is sent.
    stranger.bus.call(QDBusMessage::createMethodCall(u"org.freedesktop.DBus"_s, u"/"_s, {}, u"GetId"_s));

    reply(call, path);
    respond(server, path, 1);
    EXPECT_EQ(outcome(), u"declined"_s);
}

} // namespace
