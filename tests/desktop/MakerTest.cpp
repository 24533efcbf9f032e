/*
 * Runs the maker on a desktop and checks its documents, its emoji palette, its windows of fixed
 * size and its handling of a very long line. Several tests write a settings file first, so that
 * the next start puts the windows at known places and opens the palette. Results are read from the
 * symbol on the screen, from the window frames or from the bytes of the files written. Settings
 * must be in place before the program starts.
 */
#include "desktop/OnADesktop.h"
#include "maker/Fields.h"

using namespace landmarks;
using namespace test;

namespace {

struct Maker : OnADesktop {
    // Written before a start to fix where the window opens, and read after quitting to see that
    // the same bytes come back.
    const QString positionFile = settingsPath(u"QRGlyphwell/MainWinInfo001.prf"_s);
    /// A document window at (400, 100) that opens the palette.
    const QByteArray position = ints({1, 400, 100, 635, 530}) + hex("00 01");
};

} // namespace

TEST_F(Maker, ADocumentIsTypedSavedAndReopened)
{
    QProcess& first = makeSymbolOf(u"typed and saved"_s);
    person.awaitSymbol(kMakerSymbol, "typed and saved");
    person.press(u"ctrl+s"_s);
    person.choosePath(folder.path(u"note"_s));
    person.await(savedDocument(u"note.qrc"_s));
    person.type(u", then changed"_s);
    person.quit(first);

    QProcess& again = person.start(kMaker, kMakerWindow);
    person.awaitSymbol(kMakerSymbol, "typed and saved, then changed");
    person.quit(again);

    person.start(kMaker, savedDocument(u"note.qrc"_s), {folder.path(u"note.qrc"_s)});
    person.awaitSymbol(kMakerSymbol, "typed and saved");
    person.awaitText(kFreeText, u"typed and saved"_s);
}

TEST_F(Maker, ASecondStartHandsOverItsFileAndQuittingStoresEveryWindow)
{
    putFile(positionFile, position);
    QProcess& first =
        person.start(kMaker, savedDocument(u"one.qrc"_s), {folder.write(u"one.qrc"_s, freeTextDocument("one"))});
    // The second process must end by itself, while its file shows in a window of the first, which
    // goes on running.
    person.awaitEnd(
        person.start(kMaker, savedDocument(u"two.qrc"_s), {folder.write(u"two.qrc"_s, freeTextDocument("two"))}));
    person.quit(first);

    const QDir recent(settingsPath(u"QRGlyphwell/RECENT_DATA"_s));
    // Either window may be stored under either number, so the two contents are compared without
    // regard to order.
    EXPECT_THAT((QList{contentOf(recent.filePath(u"1.qrc"_s)), contentOf(recent.filePath(u"2.qrc"_s))}),
                testing::UnorderedElementsAre(freeTextDocument("one"), freeTextDocument("two")));
    // The first window closed last: it has not crept from its place, and the palette was open.
    EXPECT_EQ(contentOf(positionFile), position);
}

TEST_F(Maker, AnEmojiDraggedFromThePaletteReachesTheSymbolAsItsCarriersCode)
{
    // The palette at (20, 100) on its au page, which starts with a yellow warning sign.
    putFile(settingsPath(u"QRGlyphwell/EmojiWinInfo001.prf"_s), ints({1, 20, 100, 300, 415, 2}));
    putFile(positionFile, position);
    // Places on the screen: with the palette at (20, 100), the emoji lies 50 to the right of its
    // corner and 72 below, and the preview 54 and 374.
    constexpr QPoint kFirstEmoji(70, 172);
    constexpr QPoint kInThePreview(74, 474);

    person.start(kMaker, savedDocument(u"a.qrc"_s), {folder.write(u"a.qrc"_s, freeTextDocument("mind "))});
    // Points again in every round, since the palette may not have been ready the time before.
    // Yellow has much red and little blue: (255, 200, 0) passes as 255 > 100, while white fails as
    // 255 > 355.
    ASSERT_TRUE(waitUntil([&] {
        person.pointAt(kFirstEmoji);
        const QColor preview = person.screenshot().pixelColor(kInThePreview);
        return preview.red() > preview.blue() + 100;
    }));
    person.drag(kFirstEmoji, person.windowPlace().topLeft() + kFreeText);
    person.awaitSymbol(kMakerSymbol, "mind " + hex("F659"));
}

TEST_F(Maker, WindowsOfFixedSizeCanNeitherBeMaximisedNorResized)
{
    constexpr int kPreferencesItem = 7;
    constexpr QPoint kDataMenu(146, 12);
    // These settings also open the palette, whose frame is checked first.
    putFile(positionFile, position);

    person.start(kMaker, kMakerWindow);
    expectFixedFrame(u"絵文字"_s, "300 by 415", kCloseAndMinimise);
    person.chooseFromMenu(kFileMenu, kPreferencesItem);
    person.await(u"環境設定"_s);
    expectFixedFrame(u"環境設定"_s, "534 by 240", kCloseAlone);
    person.press(u"Escape"_s);
    person.await(kMakerWindow);

    // The first slot of the last item's submenu saves a preset.
    person.click(kDataMenu);
    ASSERT_TRUE(test::waitUntil([&] { return person.popupIsOpen(); }));
    person.press(u"Up Right Return"_s);
    person.await(u"プリセット"_s);
    expectFixedFrame(u"プリセット"_s, "252 by 204", kCloseAlone);
    person.press(u"Escape"_s);
    person.await(kMakerWindow);

    person.press(u"ctrl+e"_s);
    person.await(kExportWindow);
    person.press(u"Return"_s); // Save is the default button.
    person.choosePath(folder.path(u"symbol"_s));
    person.await(u"TIFF .*"_s);
    expectFixedFrame(u"TIFF .*"_s, "300 by 120", kCloseAlone);
}

TEST_F(Maker, ADocumentOfOneLongLineOpensAtOnceAndComesBackWholeWhenSaved)
{
    // A megabyte without a place where the line may wrap.
    QByteArray line(1024 * 1024, Qt::Uninitialized);
    // 7 and 36 have no common factor, so the line runs through all 36 characters before it
    // repeats: a, h, o, v, 2, 9, g and so on.
    for (qsizetype i = 0; i < line.size(); ++i)
        line[i] = "abcdefghijklmnopqrstuvwxyz0123456789"[i * 7 % 36];
    const QString path = folder.write(u"long.qrc"_s, documentOf(0, 0, record(line)));
    QProcess& maker = person.start(kMaker, savedDocument(u"long.qrc"_s), {path});
    person.moveWindow({0, 0});

    person.click(kFileMenu);
    ASSERT_TRUE(waitUntil([&] { return person.popupIsOpen(); })) << "the window does not answer";
    person.press(u"Escape"_s);
    ASSERT_TRUE(waitUntil([&] { return !person.popupIsOpen(); }));

    person.click(kFreeText);
    // Puts the cursor behind the last character, so the file expected below is the original
    // megabyte and one more byte.
    person.press(u"ctrl+End"_s);
    person.type(u"!"_s);
    person.press(u"ctrl+s"_s);
    const QByteArray saved = documentOf(0, 0, record(line + '!'));
    EXPECT_TRUE(waitUntil([&] { return contentOf(path) == saved; })) << "the text has not come back whole";
    person.quit(maker);
}
