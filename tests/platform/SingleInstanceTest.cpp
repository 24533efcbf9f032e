#include "platform/SingleInstance.h"

#include "support/Test.h"
#include "support/Ui.h"

#include <QSignalSpy>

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
