/*
 * Runs the file, folder, address and failure dialogs against a scripted desktop, which hands out
 * prepared paths and button answers and records the questions, messages, beeps and opened
 * addresses. A test sets up its ScriptedDesktop before it calls into controls. The answers are
 * used up in the order in which they are listed, so each list has to match the sequence of calls
 * below it. Files that have to exist are written into a scratch folder first.
 */
#include "support/Scratch.h"
#include "support/ScriptedDesktop.h"
#include "support/Test.h"

#include <QApplication>
#include <QFontMetrics>

TEST(Dialogs, AnAddedExtensionNeverReplacesAFileUnasked)
{
    const FileType type{u"MyData"_s, {u".qrc"_s}};
    const test::ScratchFolder folder;
    const QString taken = folder.write(u"taken.qrc"_s, "x");
    test::ScriptedDesktop desktop;
    // One path for each of the four calls: a free name, an existing file named in full, and twice
    // a name that only becomes the existing one when .qrc is added. Just the last two lead to a
    // question, so two buttons are enough.
    desktop.paths = {folder.path(u"new"_s), taken, folder.path(u"taken"_s), folder.path(u"taken"_s)};
    desktop.buttons = {u"キャンセル"_s, u"置き換える"_s};

    EXPECT_EQ(controls::askSaveFile(nullptr, type, u"a"_s), folder.path(u"new.qrc"_s));
    EXPECT_EQ(controls::askSaveFile(nullptr, type, u"a"_s), taken);
    // Has to stand between the calls: the second path already carried its extension, so
    // askSaveFile asks nothing of its own although the file exists.
    EXPECT_THAT(desktop.questions, testing::IsEmpty());
    EXPECT_EQ(controls::askSaveFile(nullptr, type, u"a"_s), std::nullopt);
    EXPECT_EQ(controls::askSaveFile(nullptr, type, u"a"_s), taken);
}

TEST(Dialogs, AnAddressOtherThanAWebPageOnlyBeeps)
{
    test::ScriptedDesktop desktop;
    // The entries fail in different ways: other schemes, also in capitals or after a space, bare
    // paths, a drive letter that reads as a scheme, an empty string, and http addresses with no
    // host or with a space in it.
    const QStringList refused = {u"file:///etc/passwd"_s,
                                 u" FILE:/a"_s,
                                 u"/bin/sh"_s,
                                 u"a.desktop"_s,
                                 u"c:\\a"_s,
                                 {},
                                 u"javascript:alert(1)"_s,
                                 u"JavaScript://example.com/%0Aalert(1)"_s,
                                 u"view-source:file:///etc/passwd"_s,
                                 u"smb://example.com/share"_s,
                                 u"sftp://example.com/etc"_s,
                                 u"help:/"_s,
                                 u"mailto:a@example.com"_s,
                                 u"http:/etc/passwd"_s,
                                 u"http:///etc/passwd"_s,
                                 u"http://exa mple.com/"_s};
    for (const QString& address : refused)
        controls::showUrl(address);
    // The line break at the end is dropped before the address is opened.
    controls::showUrl(u"http://example.com/a?b=c\n"_s);
    controls::showUrl(u"HTTPS://example.com/"_s);
    EXPECT_EQ(desktop.beeps, refused.size());
    EXPECT_THAT(desktop.urls,
                testing::ElementsAre(QUrl(u"http://example.com/a?b=c"_s), QUrl(u"https://example.com/"_s)));
}

TEST(Dialogs, AFileNameTooLongForItsLineLosesItsMiddleAndKeepsItsBrackets)
{
    test::ScriptedDesktop desktop;
    const QString start = u"start"_s;
    const QString end = u"end.qrc"_s;
    // 5 + 249 + 7 = 261 characters.
    const QString longName = start + QString(249, u'x') + end;
    controls::showSaveFailure(nullptr, u"/folder/"_s + longName, u"理由"_s);
    controls::showOpenFailure(nullptr, u"/folder/short.qrc"_s, u"理由"_s);

    ASSERT_THAT(desktop.messages, testing::SizeIs(2));
    const QString line = desktop.messages[0].section(u'\n', 0, 0);
    EXPECT_TRUE(line.startsWith(u"「"_s + start)) << line.toStdString();
    EXPECT_TRUE(line.endsWith(end + u"」を保存できませんでした。"_s)) << line.toStdString();
    // Within the 500 pixels a line that a message box gives its text before it grows wider.
    EXPECT_LE(QFontMetrics(QApplication::font("QMessageBox")).horizontalAdvance(line), 500);
    EXPECT_EQ(desktop.messages[1], u"「short.qrc」を開けませんでした。\n理由"_s);
}

TEST(Dialogs, ANameThatTheDialogShowsWithReplacementsIsOpenedAndReplacedByItsBytesUnlessItCouldBeAnother)
{
    const test::ScratchFolder folder;
    // The byte 0x80 is not valid UTF-8 on its own, so the dialog can show it only as U+FFFD.
    const QString japanese = folder.writeNamed("日本\x80語.png", "x");
    const QString inFolder = QFileInfo(folder.writeNamed("\x93\xfa/b.png", "x")).path();
    folder.writeNamed("a\x80.png", "x");
    folder.writeNamed("a\x81.png", "x");
    test::ScriptedDesktop desktop;
    desktop.paths = {folder.path(u"日本\uFFFD語.png"_s), folder.path(u"\uFFFD\uFFFD"_s), folder.path(u"a\uFFFD.png"_s)};
    EXPECT_EQ(controls::askOpenFile(nullptr), japanese);
    EXPECT_EQ(controls::askFolder(nullptr), inFolder);
    EXPECT_EQ(controls::askOpenFile(nullptr), std::nullopt);
    const QString lookAlike =
        u"同じ名前に見えるファイルまたはフォルダがほかにもあるため、どれのことか決められません。"_s;
    EXPECT_THAT(desktop.messages, testing::ElementsAre(u"「a\uFFFD.png」を開けませんでした。\n"_s + lookAlike));

    const FileType type{u"Picture"_s, {u".png"_s}};
    // In turn: an existing file without its extension, the same in full, a new file in the oddly
    // named folder, and the ambiguous name. The first two use up the buttons; the last is refused
    // with a message.
    desktop.paths = {folder.path(u"日本\uFFFD語"_s), folder.path(u"日本\uFFFD語.png"_s),
                     folder.path(u"\uFFFD\uFFFD/new\uFFFD"_s), folder.path(u"a\uFFFD"_s)};
    desktop.buttons = {u"置き換える"_s, u"キャンセル"_s};
    EXPECT_EQ(controls::askSaveFile(nullptr, type, u"a"_s), japanese);
    // Unlike in the first test, a name given in full is asked about too: with U+FFFD in place of
    // the byte, the path as given names no file on the disk.
    EXPECT_EQ(controls::askSaveFile(nullptr, type, u"a"_s), std::nullopt);
    // The folder is found by its bytes, but nothing in it matches the new name, so that keeps its
    // U+FFFD as typed.
    EXPECT_EQ(controls::askSaveFile(nullptr, type, u"a"_s), inFolder + u"/new\uFFFD.png"_s);
    EXPECT_EQ(controls::askSaveFile(nullptr, type, u"a"_s), std::nullopt);
    const QString question = u"「日本\uFFFD語.png」はすでに存在します。置き換えますか？"_s;
    EXPECT_THAT(desktop.questions, testing::ElementsAre(question, question));
    EXPECT_EQ(desktop.messages.last(), u"「a\uFFFD.png」を保存できませんでした。\n"_s + lookAlike);
}
