#include "platform/Plugin.h"
#include "platform/UtilityPlugin.h"
#include "support/Scratch.h"
#include "support/Test.h"

#include <dlfcn.h>
#include <elf.h>
#include <unistd.h>

#include <cstdio>

namespace {

/// The file of the library that holds the C library's functions.
QString cLibrary()
{
    Dl_info info{};
    EXPECT_NE(dladdr(reinterpret_cast<void*>(&std::fclose), &info), 0);
    return QFile::decodeName(info.dli_fname);
}

bool isMapped(const QString& path)
{
    return test::contentOf(u"/proc/self/maps"_s).contains(QFile::encodeName(path));
}

} // namespace

TEST(PluginFile, AFileThatIsNoPluginOfThisComputerIsRefusedWithoutLoadingIt)
{
    const test::ScratchFolder folder;
    const QByteArray whole = test::contentOf(platform::utilityPluginPath());
    // The plug-in with one field of its header changed.
    const auto patched = [&whole](size_t offset, Elf64_Half value) {
        return QByteArray(whole).replace(qsizetype(offset), sizeof value, reinterpret_cast<const char*>(&value),
                                         sizeof value);
    };
    const QString unreadable = folder.write(u"unreadable.so"_s, whole);
    ASSERT_TRUE(QFile::setPermissions(unreadable, QFile::WriteOwner));
    ASSERT_TRUE(QFile::link(u"loop-b.so"_s, folder.path(u"loop-a.so"_s)));
    ASSERT_TRUE(QFile::link(u"loop-a.so"_s, folder.path(u"loop-b.so"_s)));
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"folder.so"_s));

    const QString damaged = u"ファイルが壊れています。"_s;
    const std::pair<QString, QString> refusals[] = {
        {folder.write(u"empty.so"_s, {}), damaged},
        {folder.write(u"text.so"_s, "not a library"), damaged},
        {folder.write(u"header.so"_s, whole.first(64)), damaged},
        {folder.write(u"half.so"_s, whole.first(whole.size() / 2)), damaged},
        {folder.write(u"short.so"_s, whole.chopped(1)), damaged},
        {folder.write(u"libc.so"_s, test::contentOf(cLibrary())), u"このプログラム用のプラグインではありません。"_s},
        {folder.write(u"aarch64.so"_s, patched(offsetof(Elf64_Ehdr, e_machine), EM_AARCH64)),
         u"このコンピュータ用のプラグインではありません。"_s},
        {folder.write(u"object.so"_s, patched(offsetof(Elf64_Ehdr, e_type), ET_REL)),
         u"共有ライブラリではありません。"_s},
        {folder.write(u"program.so"_s, test::contentOf(u"/bin/true"_s)), u"プラグインではなく、プログラムです。"_s},
        // Permissions hold nobody back who may read every file, but no one reads a file that cannot be read at all.
        {geteuid() == 0 ? u"/sys/bus/platform/uevent"_s : unreadable, u"アクセス権がありません。"_s},
        {folder.path(u"loop-a.so"_s), u"リンクが循環しています。"_s},
        {folder.path(u"folder.so"_s), u"通常のファイルではありません。"_s},
        {folder.path(u"missing.so"_s), u"ファイルが見つかりません。"_s},
    };
    for (const auto& [path, reason] : refusals) {
        const Result<Plugin> loaded = Plugin::load(path);
        ASSERT_FALSE(loaded) << path.toStdString();
        EXPECT_EQ(loaded.reason(), reason) << path.toStdString();
        EXPECT_FALSE(isMapped(path)) << path.toStdString();
    }
    EXPECT_TRUE(Plugin::load(folder.write(u"whole.so"_s, whole)));
}
