#include "platform/Plugin.h"
#include "platform/UtilityPlugin.h"
#include "support/Scratch.h"
#include "support/Test.h"

TEST(PluginFile, ADamagedPluginIsRefusedWithoutLoadingIt)
{
    const test::ScratchFolder folder;
    const QByteArray whole = test::contentOf(platform::utilityPluginPath());
    const QList<std::pair<QString, QByteArray>> damaged = {
        {u"empty.so"_s, {}},
        {u"text.so"_s, "not a library"},
        {u"header.so"_s, whole.first(64)},
        {u"half.so"_s, whole.first(whole.size() / 2)},
        {u"short.so"_s, whole.chopped(1)},
    };
    for (const auto& [name, content] : damaged) {
        const Result<Plugin> loaded = Plugin::load(folder.write(name, content));
        ASSERT_FALSE(loaded) << name.toStdString();
        EXPECT_EQ(loaded.reason(), u"ファイルが壊れています。"_s) << name.toStdString();
    }
    EXPECT_TRUE(Plugin::load(folder.write(u"whole.so"_s, whole)));
}
