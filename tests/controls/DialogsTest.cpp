#include "support/Scratch.h"
#include "support/ScriptedDesktop.h"
#include "support/Test.h"

TEST(Dialogs, AnAddedExtensionNeverReplacesAFileUnasked)
{
    const FileType type{u"MyData"_s, {u".qrc"_s}};
    const test::ScratchFolder folder;
    const QString taken = folder.write(u"taken.qrc"_s, "x");
    test::ScriptedDesktop desktop;
    desktop.paths = {folder.path(u"new"_s), taken, folder.path(u"taken"_s), folder.path(u"taken"_s)};
    desktop.buttons = {u"キャンセル"_s, u"置き換える"_s};

    EXPECT_EQ(controls::askSaveFile(nullptr, type, u"a"_s), folder.path(u"new.qrc"_s));
    EXPECT_EQ(controls::askSaveFile(nullptr, type, u"a"_s), taken);
    EXPECT_THAT(desktop.questions, testing::IsEmpty());
    EXPECT_EQ(controls::askSaveFile(nullptr, type, u"a"_s), std::nullopt);
    EXPECT_EQ(controls::askSaveFile(nullptr, type, u"a"_s), taken);
}

TEST(Dialogs, AnAddressOfALocalFileOnlyBeeps)
{
    test::ScriptedDesktop desktop;
    const QStringList local = {u"file:///etc/passwd"_s, u" FILE:/a"_s, u"/bin/sh"_s, u"a.desktop"_s, u"c:\\a"_s, {}};
    for (const QString& address : local)
        controls::showUrl(address);
    controls::showUrl(u"http://example.com/a?b=c\n"_s);
    EXPECT_EQ(desktop.beeps, local.size());
    EXPECT_THAT(desktop.urls, testing::ElementsAre(QUrl(u"http://example.com/a?b=c"_s)));
}
