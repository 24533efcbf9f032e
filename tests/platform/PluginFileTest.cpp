#include "platform/Plugin.h"
#include "platform/UtilityPlugin.h"
#include "support/Scratch.h"
#include "support/Test.h"

#include <dlfcn.h>
#include <elf.h>
#include <sys/stat.h>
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

/// The plug-in with one field of its header changed.
template <typename Field>
QByteArray patched(QByteArray library, size_t offset, Field value)
{
    return library.replace(qsizetype(offset), sizeof value, reinterpret_cast<const char*>(&value), sizeof value);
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
    const QString unreadable = folder.write(u"unreadable.so"_s, whole);
    ASSERT_TRUE(QFile::setPermissions(unreadable, QFile::WriteOwner));
    ASSERT_TRUE(QFile::link(u"loop-b.so"_s, folder.path(u"loop-a.so"_s)));
    ASSERT_TRUE(QFile::link(u"loop-a.so"_s, folder.path(u"loop-b.so"_s)));
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"folder.so"_s));
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.path(u"pipe.so"_s)).constData(), 0600), 0);

    const QString damaged = u"ファイルが壊れています。"_s;
    const QString noAccess = u"アクセス権がありません。"_s;
    const std::pair<QString, QString> refusals[] = {
        {folder.write(u"empty.so"_s, {}), damaged},
        {folder.write(u"text.so"_s, "not a library"), damaged},
        {folder.write(u"header.so"_s, whole.first(64)), damaged},
        {folder.write(u"half.so"_s, whole.first(whole.size() / 2)), damaged},
        {folder.write(u"short.so"_s, whole.chopped(1)), damaged},
        {folder.write(u"libc.so"_s, test::contentOf(cLibrary())), u"このプログラム用のプラグインではありません。"_s},
        {folder.write(u"aarch64.so"_s, patched(whole, offsetof(Elf64_Ehdr, e_machine), Elf64_Half{EM_AARCH64})),
         u"このコンピュータ用のプラグインではありません。"_s},
        {folder.write(u"object.so"_s, patched(whole, offsetof(Elf64_Ehdr, e_type), Elf64_Half{ET_REL})),
         u"共有ライブラリではありません。"_s},
        {folder.write(u"program.so"_s, test::contentOf(u"/bin/true"_s)), u"プラグインではなく、プログラムです。"_s},
        // Permissions hold nobody back who may read every file, but no one reads a file that cannot be read at all.
        {geteuid() == 0 ? u"/sys/bus/platform/uevent"_s : unreadable, noAccess},
        {folder.path(u"loop-a.so"_s), u"リンクが循環しています。"_s},
        {folder.path(u"folder.so"_s), u"通常のファイルではありません。"_s},
        {folder.path(u"pipe.so"_s), u"通常のファイルではありません。"_s},
        {folder.path(u"missing.so"_s), u"ファイルが見つかりません。"_s},
        // Files that the kernel makes as they are read: the page map runs on for gigabytes, its log waits for news, and
        // the file that clears page marks takes only writes.
        {u"/proc/self/pagemap"_s, u"ファイルが大きすぎます。"_s},
        {u"/proc/kmsg"_s, geteuid() == 0 ? u"ファイルがすぐには応じないため、読み書きできません。"_s : noAccess},
        {u"/proc/self/clear_refs"_s, geteuid() == 0 ? u"この種類のファイルは読み書きできません。"_s : noAccess},
    };
    for (const auto& [path, reason] : refusals) {
        const Result<Plugin> loaded = Plugin::load(path);
        ASSERT_FALSE(loaded) << path.toStdString();
        EXPECT_EQ(loaded.reason(), reason) << path.toStdString();
        EXPECT_FALSE(isMapped(path)) << path.toStdString();
    }
    EXPECT_TRUE(Plugin::load(folder.write(u"whole.so"_s, whole)));
}

TEST(PluginFile, WhatTheLoaderWouldTakeIsTakenAndWhatItLacksIsNamed)
{
    const test::ScratchFolder folder;
    const QByteArray whole = test::contentOf(platform::utilityPluginPath());
    // The loader reads no section header, and some tools strip them all.
    const QByteArray withoutSections = patched(patched(patched(whole, offsetof(Elf64_Ehdr, e_shoff), Elf64_Off{0}),
                                                       offsetof(Elf64_Ehdr, e_shnum), Elf64_Half{0}),
                                               offsetof(Elf64_Ehdr, e_shstrndx), Elf64_Half{0});
    for (const QString& path : {folder.write(u"sections.so"_s, withoutSections), QString::fromUtf8(IFUNC_PLUGIN)}) {
        const Result<Plugin> loaded = Plugin::load(path);
        EXPECT_TRUE(loaded) << path.toStdString() << ": " << loaded.reason().toStdString();
    }

    QByteArray needy = whole;
    ASSERT_TRUE(needy.contains("libgcc_s.so.1"));
    needy.replace("libgcc_s.so.1", "libgcc_x.so.1");
    EXPECT_EQ(Plugin::load(folder.write(u"needy.so"_s, needy)).reason(),
              u"このプラグインが使うライブラリ「libgcc_x.so.1」が見つかりません。"_s);
}

TEST(PluginFile, TheFileThatIsLoadedIsTheFileThatWasChecked)
{
    const test::ScratchFolder folder;
    const QByteArray whole = test::contentOf(platform::utilityPluginPath());
    const QString checked = folder.write(u"whole.so"_s, whole);
    // Loaders look in such folders first for a library of that name built for the processor at hand.
    QStringList others;
    for (const QString& variant : {u"haswell"_s, u"glibc-hwcaps/x86-64-v3"_s, u"tls"_s, u"x86_64"_s})
        others << folder.write(variant + u"/whole.so"_s, whole.first(whole.size() / 2));

    const Result<Plugin> loaded = Plugin::load(checked);
    ASSERT_TRUE(loaded) << loaded.reason().toStdString();
    EXPECT_TRUE(isMapped(checked));
    for (const QString& other : others)
        EXPECT_FALSE(isMapped(other)) << other.toStdString();
}

TEST(PluginFile, APluginFindsTheLibraryThatItNamesRelativeToItsOwnFolder)
{
    const test::ScratchFolder folder;
    const QString plugin = folder.path(u"plug-ins/origin.so"_s);
    const QString link = folder.path(u"elsewhere/origin.so"_s);
    test::putFile(plugin, test::contentOf(QString::fromUtf8(ORIGIN_PLUGIN)));
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"elsewhere"_s));
    ASSERT_TRUE(QFile::link(plugin, link));
    const QString dependency = QFileInfo(QString::fromUtf8(ORIGIN_DEPENDENCY)).fileName();
    EXPECT_EQ(Plugin::load(plugin).reason(),
              u"このプラグインが使うライブラリ「%1」が見つかりません。"_s.arg(dependency));

    // Its folder is the one that holds the file, not the one of a link to it.
    test::putFile(folder.path(u"plug-ins/"_s + dependency), test::contentOf(QString::fromUtf8(ORIGIN_DEPENDENCY)));
    const Result<Plugin> loaded = Plugin::load(link);
    ASSERT_TRUE(loaded) << loaded.reason().toStdString();
    EXPECT_TRUE(isMapped(plugin));
    EXPECT_TRUE(isMapped(folder.path(u"plug-ins/"_s + dependency)));
}
