#include "platform/SingleInstance.h"

#include "support/Test.h"
#include "support/Ui.h"

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>

TEST(SingleInstance, ASecondStartHandsItsFilesToTheFirstOfTheSameProgramAndSettings)
{
    const QStringList paths = {u"/a b.qrc"_s, u"/名刺.qrc"_s};
    SingleInstance first(u"Maker"_s);
    const QSignalSpy starts(&first, &SingleInstance::startedAgain);
    ASSERT_FALSE(first.handOver({}));

    EXPECT_TRUE(SingleInstance(u"Maker"_s).handOver(paths));
    ASSERT_TRUE(test::waitUntil([&] { return !starts.isEmpty(); }));
    EXPECT_EQ(starts[0][0].toStringList(), paths);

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
        EXPECT_TRUE(SingleInstance(u"Ending"_s).handOver({}));
        EXPECT_EQ(sockets().size(), 1) << "a later start took the socket away";
    }
    EXPECT_TRUE(sockets().isEmpty());
}
