/*
 * Checks that a later start of a program passes its files to the running one through a Unix socket
 * in the runtime folder. handOver returns false where nobody listens yet, and that instance then
 * listens itself; it returns true where another one takes the paths, which arrive there with
 * startedAgain. A raw caller sends half a message past the class, and the parsing functions are
 * also tried on bytes alone.
 */
#include "platform/SingleInstance.h"

#include "support/Test.h"
#include "support/Ui.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

/// A caller of the program that is listening for `programName`, which does only what the test tells it.
class RawCaller {
public:
    explicit RawCaller(const QString& programName)
    {
        const QDir runtime(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
        // Sockets are listed under QDir::System, not among the regular files.
        const QStringList sockets = runtime.entryList({programName + u"-*"_s}, QDir::System);
        sockaddr_un address{.sun_family = AF_UNIX};
        // Without exactly one match the address stays empty, so connecting fails and the failure
        // is reported below.
        if (sockets.size() == 1)
            qstrncpy(address.sun_path, QFile::encodeName(runtime.filePath(sockets[0])).constData(),
                     sizeof address.sun_path);
        if (::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            ADD_FAILURE() << "no program listens for " << programName.toStdString();
    }
    ~RawCaller() { ::close(m_socket); }
    Q_DISABLE_COPY_MOVE(RawCaller)

    void send(QByteArrayView bytes) const { ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Whether the program hangs up on this caller within `patience`.
    bool isDropped(std::chrono::milliseconds patience) const
    {
        pollfd ready{.fd = m_socket, .events = POLLIN};
        char byte = 0;
        // Readiness alone could also mean data; a hang-up shows as recv giving 0, or a negative
        // value after a reset.
        return poll(&ready, 1, int(patience.count())) == 1 && recv(m_socket, &byte, 1, 0) <= 0;
    }

private:
    int m_socket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

} // namespace

TEST(SingleInstance, ASecondStartHandsItsFilesToTheFirstOfTheSameProgramAndSettings)
{
    const QStringList paths = {u"/a b.qrc"_s, u"/名刺.qrc"_s};
    SingleInstance first(u"Maker"_s);
    const QSignalSpy starts(&first, &SingleInstance::startedAgain);
    // With nobody to hand over to, this instance becomes the listener that the later one reaches.
    ASSERT_FALSE(first.handOver({}));

    const platform::Launch launch{"menu-1_TIME1234", 1234};
    EXPECT_TRUE(SingleInstance(u"Maker"_s).handOver(paths, launch));
    ASSERT_TRUE(test::waitUntil([&] { return !starts.isEmpty(); }));
    EXPECT_EQ(starts[0][0].toStringList(), paths);
    EXPECT_EQ(starts[0][1].value<platform::Launch>(), launch);

    EXPECT_FALSE(SingleInstance(u"Reader"_s).handOver(paths));
    qputenv("XDG_CONFIG_HOME", qgetenv("XDG_CONFIG_HOME") + "/other");
    EXPECT_FALSE(SingleInstance(u"Maker"_s).handOver(paths));
}

TEST(SingleInstance, TheProgramThatListenedLeavesNoSocketBehind)
{
    const QDir runtime(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    const auto sockets = [&] { return runtime.entryList({u"Ending-*"_s}, QDir::System); };
    {
        SingleInstance first(u"Ending"_s);
        ASSERT_FALSE(first.handOver({}));
        ASSERT_EQ(sockets().size(), 1);
        // This instance hands over and is destroyed at once, and its destructor must leave the
        // socket of the first one alone.
        EXPECT_TRUE(SingleInstance(u"Ending"_s).handOver({}));
        EXPECT_EQ(sockets().size(), 1) << "a later start took the socket away";
    }
    EXPECT_TRUE(sockets().isEmpty());
}

TEST(SingleInstance, ACallerThatSendsHalfAMessageAndHoldsOnFreezesNothing)
{
    using namespace std::chrono_literals;
    const QStringList paths = {u"/a.qrc"_s};
    SingleInstance first(u"Held"_s);
    // Set in the program's thread and read in the callers' thread, hence atomic.
    std::atomic<bool> served = false;
    QObject::connect(&first, &SingleInstance::startedAgain,
                     [&](const QStringList& received) { served = received == paths; });
    ASSERT_FALSE(first.handOver({}));

    // The program's thread is needed to serve the callers, so they call from another one.
    std::atomic<bool> done = false;
    bool servedWhileHeld = false;
    bool heldCallerDropped = false;
    std::thread callers([&] {
        const RawCaller held(u"Held"_s);
        // Four bytes hold the count 2 and two more are half of the first path's length. The
        // explicit size keeps the zero bytes, at which a plain literal would end.
        held.send(QByteArray("\0\0\0\2\0\0", 6));
        EXPECT_TRUE(SingleInstance(u"Held"_s).handOver(paths));
        const QDeadlineTimer patience(10s);
        while (!served && !patience.hasExpired())
            std::this_thread::sleep_for(10ms);
        servedWhileHeld = served;
        heldCallerDropped = held.isDropped(10s);
        done = true;
    });
    EXPECT_TRUE(test::waitUntil([&] { return bool(done); }));
    callers.join();
    EXPECT_TRUE(servedWhileHeld);
    EXPECT_TRUE(heldCallerDropped);
}

TEST(SingleInstance, AMessageIsReadOnlyWhenWholeAndOfACountThatItsBytesCanHold)
{
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    stream << QStringList{u"/a"_s, u"/名刺.qrc"_s};
    EXPECT_EQ(handOverPaths(message), QStringList({u"/a"_s, u"/名刺.qrc"_s}));
    for (qsizetype size = 0; size < message.size(); ++size)
        EXPECT_EQ(handOverPaths(message.first(size)), std::nullopt) << size;
    // The count claims 0x7FFFFFFF = 2147483647 paths with four bytes behind it, so it has to be
    // checked against the size of the message.
    EXPECT_EQ(handOverPaths("\x7F\xFF\xFF\xFF\0\0\0\0"_ba), std::nullopt);

    // As an older start sends it: the paths alone.
    EXPECT_EQ(handOverLaunch(message), platform::Launch());
    // Keeps the bytes as they are before the stream appends the launch to `message`.
    const QByteArray paths = message;
    stream << "id_TIME7"_ba << quint32{7};
    EXPECT_EQ(handOverPaths(message), handOverPaths(paths)) << "the paths of a message with a launch";
    EXPECT_EQ(handOverLaunch(message), platform::Launch({"id_TIME7", 7}));
}
