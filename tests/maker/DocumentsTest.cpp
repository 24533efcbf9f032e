/*
 * These tests drive a document through the maker's window: opening, saving, recent copies and
 * presets. Most put bytes together with the builders from Fields.h, open or drop them, act through
 * menus and fields, and compare the saved bytes, titles and dialogs with what is expected. Answers
 * for file dialogs and questions are queued in desktop beforehand, and a file dialog without a
 * queued path counts as cancelled.
 */
#include "maker/MakerFixture.h"
#include "maker/prefs/PreferModule.h"
#include "maker/prefs/PresetWindow.h"
#include "platform/CustomIcon.h"
#include "platform/Files.h"
#include "support/LayoutFaults.h"
#include "support/Peers.h"

#include <QCheckBox>
#include <QMenu>
#include <QTest>

using namespace test;
using maker::PresetWindow;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Documents : public MakerFixture {
protected:
    /// Opens `document`, expects it to be saved as `expected`, and that to survive another round.
    void expectSavedAs(const QByteArray& document, const QByteArray& expected)
    {
        // The second round starts from the expected bytes, so it shows that the current format
        // reads back without loss, apart from any conversion in the first round.
        open(document);
        EXPECT_EQ(saved(), expected);
        open(expected);
        EXPECT_EQ(saved(), expected);
    }

    void savePreset(int slot, const std::function<void(PresetWindow*)>& user)
    {
        // The user's actions are registered before the menu item is chosen, as that choice brings
        // up the dialog they run in. Slots count from 0, so slot 2 is "Preset 3" and the file
        // 3.qrc.
        whenShown<PresetWindow>(user);
        choose(window, controls::memberName("SigSaveSigSaveItem", slot));
    }
};

// In file order: level, mask, four division numbers and division type. The first five values lie
// at their upper limits: FormatsTest.cpp offers 4, 9, 41, 40 and 16 and sees them refused.
const QByteArray kOtherSettings = ints({3, 8, 40, 39, 15, 19, 2});

/// Edit type, carrier and page of each kind of document.
QList<QByteArray> everyPage()
{
    // Most pages start with a summary line, followed by the fields themselves. The page of type 5
    // holds 16 name and value pairs: p and q, 13 empty ones and a last one with a value but no
    // name, which must survive as well. Each item of type 6 gives its size twice, once as a number
    // and once in front of its bytes.
    return {
        ints({0, 0}) + strings({"自由\n文"}),
        ints({1, 2}) + strings({"a/b/c/d/e/f", "a", "b", "c", "d", "e", "f"}),
        ints({2, 3}) + strings({"題/http://example.com/", "題", "http://example.com/"}),
        ints({3, 1}) + strings({"to/subject/body", "to", "subject", "body"}),
        ints({4, 0}) + strings({"image/jpeg/image/jpeg/30%/白黒/Q100...", "image/jpeg"}) + record(hex("FFD8FF 00 81"))
            + ints({1, 2, 0, 9}) + '\0',
        ints({5, 0}) + strings({"x/y/p/1q/2....", "x", "y", "p", "1", "q", "2"}) + strings({"", ""}).repeated(13)
            + strings({"", "nameless"}),
        ints({6, 1}) + strings({"Text/？ (#14)/保存不可/転送可/保存可/転送不可..."}) + ints({1, 0, 0, 1, 2})
            + ints({2, 2}) + record(hex("82A0")) + ints({14, 3}) + record(hex("00 FF 80")),
        ints({6, 1}) + strings({"保存可/転送不可/保存不可/転送可..."}) + ints({0, 1, 1, 0, 0}),
    };
}

} // namespace

TEST_F(Documents, EveryPageOfVersions2And33IsSavedAsItWasRead)
{
    // Version 2 has no preset block, so the expected file gains the one in kUsualHead. The
    // trailing "tail" must be ignored when reading and not be written back.
    for (const QByteArray& page : everyPage())
        expectSavedAs(ints({2}) + kOtherSettings + page + "tail", kUsualHead + kOtherSettings + page);
}

TEST_F(Documents, Version1IsSavedAsVersion33)
{
    // Version 1 stores just two settings, in the order 7, then level 2. In version 33 the level
    // comes first and the 7 third; mask and the other division values are the usual ones.
    const QByteArray head = kUsualHead + ints({2, 0, 7, 9, 0, 9, 1});
    const auto versionOne = [](int type, int carrier, const char* content) {
        return ints({1, 7, 2, type, carrier}) + strings({content});
    };
    expectSavedAs(versionOne(0, 3, "a<separator>b"), head + ints({0, 0}) + strings({"a<separator>b"}));
    // Version 1 has five address fields where version 33 has six, so the fifth is written empty
    // and the memo moves to the end. The summary shows the gap as "m//memo". Free text, by
    // contrast, is not split at the separator.
    expectSavedAs(versionOne(1, 2, "n<separator>r<separator>t<separator>m<separator>memo"),
                  head + ints({1, 2}) + strings({"n/r/t/m//memo", "n", "r", "t", "m", "", "memo"}));
    // A missing URL becomes an empty field, and the summary still ends with its slash.
    expectSavedAs(versionOne(2, 1, "title"), head + ints({2, 1}) + strings({"title/", "title", ""}));
    expectSavedAs(versionOne(3, 3, "a<separator>s<separator>b"),
                  head + ints({3, 3}) + strings({"a/s/b", "a", "s", "b"}));
}

TEST_F(Documents, AVersion1AddressReplacesCarrierAndPostalAddressOfTheShownPage)
{
    choose(window, "AddresMode0");
    // This text must not show up in the scanned symbol below, which would mean that the page was
    // only partly replaced.
    type(window, "AddressAddressEF", u"somebody else's"_s);
    dropDocument(ints({1, 0, 1, 1, 2}) + strings({"Ann"}), u"old.qrc"_s);
    EXPECT_EQ(scanned(), "MEMORY:\r\nNAME1:Ann\r\n"_ba);
    EXPECT_EQ(textOf("KisyuPM"), u"au"_s);
    EXPECT_EQ(window->title(), u"QRGlyphwell! [old.qrc]"_s);
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(Documents, TheSymbolsAreThoseOfTheDocumentEvenWithoutAutomaticUpdate)
{
    // Making has to finish before the updates are switched off, so that the symbol scanned later
    // can't be one still under way from before.
    awaitMaking();
    click(window, "AutoUpdateCB");
    dropDocument(freeTextDocument("its own"));
    EXPECT_EQ(scanned(), "its own"_ba);

    saved();
    // With automatic update off, the saved file carries no symbol as its icon; the next test finds
    // one with it on.
    EXPECT_TRUE(platform::customIcon(folder.path(u"saved.qrc"_s)).isNull());
}

TEST_F(Documents, TheFirstSaveAsksForAFileAndTheNextWritesOverIt)
{
    EXPECT_FALSE(menuItem(window, "FileSave")->isEnabled());
    type(window, "FreeEF", u"a rather long text"_s);
    // No path is queued, so this dialog is cancelled: the window stays modified and untitled.
    choose(window, "FileSave");
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(window->title(), u"QRGlyphwell!"_s);

    desktop.paths << folder.path(u"mine"_s);
    choose(window, "FileSave");
    EXPECT_EQ(window->title(), u"QRGlyphwell! [mine.qrc]"_s);
    // The second text is shorter than the first, so bytes left over from the longer file would
    // make the comparison below fail.
    type(window, "FreeEF", u"short"_s);
    choose(window, "FileSave");
    EXPECT_FALSE(window->isWindowModified());
    // Two proposals for three saves: the cancelled one and the one that named the file. The last
    // save asked nothing.
    EXPECT_EQ(desktop.proposals, QStringList(2, u"Untitled.qrc"_s));
    EXPECT_EQ(folder.read(u"mine.qrc"_s), freeTextDocument("short"));
    EXPECT_EQ(scannedBytes(platform::customIcon(folder.path(u"mine.qrc"_s))), "short"_ba);
}

TEST_F(Documents, AFileNamedInShiftJisIsReplacedByItsBytesAndTitledWithAVisibleReplacement)
{
    // The two bytes before the dot are not valid UTF-8, so each is shown as U+FFFD.
    const QString earlier = folder.writeNamed("\x93\xfa.qrc", freeTextDocument("earlier"));
    type(window, "FreeEF", u"later"_s);
    // As the file dialog gives back the name that it was typed in.
    desktop.paths << folder.path(u"\uFFFD\uFFFD"_s);
    desktop.buttons << u"置き換える"_s;
    choose(window, "FileSave");
    EXPECT_THAT(desktop.questions, testing::SizeIs(1));
    EXPECT_EQ(window->title(), u"QRGlyphwell! [\uFFFD\uFFFD.qrc]"_s);
    EXPECT_EQ(platform::readFile(earlier).valueOr({}), freeTextDocument("later"));
    // A name made of the replacement characters themselves would appear here as a second file. The
    // list holds the raw-named file alone, so the typed name was matched to it after ".qrc" was
    // added.
    EXPECT_EQ(platform::filesIn(folder.path()), QStringList{earlier});
}

TEST_F(Documents, OnlyTheSaveButtonAsksAgainAfterTheEditTypeChanged)
{
    open(freeTextDocument("text"));
    // Before any change of type, the button saves to the opened file without a dialog, which is
    // why proposals is still empty below.
    window->SaveBB_Action();
    clickToolbar(u"Page"_s);
    choose(window, "FileSave");
    EXPECT_THAT(desktop.proposals, IsEmpty());

    const QByteArray bookmark = folder.read(u"opened.qrc"_s);
    EXPECT_NE(bookmark, freeTextDocument("text"));
    clickToolbar(u"Mail"_s);
    // The page is now Mail while the file holds a bookmark, so the button asks for a name. No path
    // is queued, so the dialog is cancelled and the file keeps its bookmark.
    window->SaveBB_Action();
    EXPECT_THAT(desktop.proposals, SizeIs(1));
    EXPECT_EQ(folder.read(u"opened.qrc"_s), bookmark);
}

TEST_F(Documents, AFailedSaveSaysSoAndChangesNothing)
{
    open(freeTextDocument("kept"));
    type(window, "FreeEF", u"changed"_s);
    {
        // The shortage lasts until the end of this block; both saves must fail inside it, and the
        // save after it must succeed.
        const FullDisk full(20);
        choose(window, "FileSave");
        desktop.paths << folder.path(u"other.qrc"_s);
        choose(window, "FileSaveAs");
    }
    EXPECT_THAT(desktop.messages, SizeIs(2));
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(window->title(), u"QRGlyphwell! [opened.qrc]"_s);
    // The failed Save As must leave neither other.qrc nor a partial or temporary file behind.
    EXPECT_THAT(folder.names(), ElementsAre(u"opened.qrc"_s));
    EXPECT_EQ(folder.read(u"opened.qrc"_s), freeTextDocument("kept"));

    choose(window, "FileSave");
    EXPECT_EQ(folder.read(u"opened.qrc"_s), freeTextDocument("changed"));
}

TEST_F(Documents, ADamagedDocumentNeverBecomesTheFileOfAWindow)
{
    open(freeTextDocument("good"));
    // Dropping one byte cuts the last field, "f": its length still says 1, but no byte follows.
    const QByteArray damaged = (kUsualHead + kOtherSettings + everyPage()[1]).chopped(1);
    dropDocument(damaged, u"damaged.qrc"_s);
    ASSERT_THAT(desktop.messages, SizeIs(1));
    EXPECT_TRUE(desktop.messages[0].contains(u"damaged.qrc"_s));

    // Saving after the failure shows which file the window belongs to: it must still be
    // opened.qrc.
    type(window, "FreeEF", u"better"_s);
    choose(window, "FileSave");
    EXPECT_EQ(folder.read(u"opened.qrc"_s), freeTextDocument("better"));
    EXPECT_EQ(folder.read(u"damaged.qrc"_s), damaged);
}

TEST_F(Documents, AnUnreadableDocumentLeavesNoWindowAndNoCopy)
{
    // mid(4) removes the version number of a valid document, so only the version 34 in its place
    // makes it unreadable.
    desktop.paths << folder.write(u"future.qrc"_s, ints({34}) + freeTextDocument("text").mid(4));
    choose(window, "FileOpen");
    // The window made for opening is in the list although it is never shown to the user. It is
    // destroyed later, not within the menu choice, so the test holds a QPointer, which turns null
    // at that moment, and waits for it.
    const QPointer hidden = maker::PreferModule::gCWL().windows().last();
    ASSERT_NE(hidden, window);
    EXPECT_TRUE(waitUntil([&] { return hidden.isNull(); }));

    EXPECT_THAT(desktop.messages, SizeIs(1));
    EXPECT_THAT(maker::PreferModule::gCWL().windows(), ElementsAre(window));
    EXPECT_TRUE(QDir(settingsPath(u"RECENT_DATA"_s)).isEmpty());
    EXPECT_FALSE(QFile::exists(settingsPath(u"PreviousData003.prf"_s)));
}

TEST_F(Documents, AClosedWindowComesBackFromOpenRecentAsAnUntitledCopy)
{
    EXPECT_FALSE(menuItem(window, "RecentDataItem0")->isVisible());
    // One copy is cut short and the other is in version 1. They take the numbers 1 and 2, so the
    // window closed next leaves its copy as 3.qrc.
    putFile(settingsPath(u"RECENT_DATA/1.qrc"_s), freeTextDocument("cut").chopped(1));
    putFile(settingsPath(u"RECENT_DATA/2.qrc"_s), ints({1, 0, 1, 0, 0}) + strings({"old"}));
    type(window, "FreeEF", u"R&D"_s);
    replaceWindow();
    EXPECT_THAT(desktop.questions, IsEmpty());
    EXPECT_EQ(contentOf(settingsPath(u"RECENT_DATA/3.qrc"_s)), freeTextDocument("R&D"));
    EXPECT_EQ(menuItem(window, "RecentDataItem0")->text(), u"【エラー】(&1)"_s);
    EXPECT_FALSE(menuItem(window, "RecentDataItem0")->isEnabled());
    // The ampersand of "R&D" is doubled, since a single one in a menu text marks the shortcut key,
    // as the one before the 3 does.
    EXPECT_EQ(menuItem(window, "RecentDataItem2")->text(), u"【フリー(般)】 R&&D(&3)"_s);

    choose(window, "RecentDataItem1");
    ASSERT_TRUE(waitUntil([] { return documentWindows().size() == 2; }));
    window = documentWindows().last();
    EXPECT_EQ(textOf("FreeEF"), u"old"_s);
    EXPECT_EQ(window->title(), u"QRGlyphwell!"_s);
    // The window has no file of its own, so saving proposes a name instead of writing over the
    // copy in RECENT_DATA.
    choose(window, "FileSave");
    EXPECT_THAT(desktop.proposals, SizeIs(1));
}

TEST_F(Documents, OpenRecentOpensToShowCopiesThatAreAllDamaged)
{
    const auto opens = [this] {
        // The result is not used; the lookup is made for its effect on the menu before the state
        // is read.
        menuItem(window, "RecentDataItem0");
        return find<QMenu>(window, "RecentData")->menuAction()->isEnabled();
    };
    EXPECT_FALSE(opens());
    putFile(settingsPath(u"RECENT_DATA/1.qrc"_s), freeTextDocument("cut").chopped(1));
    EXPECT_TRUE(opens());
    EXPECT_EQ(menuItem(window, "RecentDataItem0")->text(), u"【エラー】(&1)"_s);
    EXPECT_FALSE(menuItem(window, "RecentDataItem0")->isEnabled());
}

TEST_F(Documents, APresetRestoresOnlyItsPartsUntilItIsDeleted)
{
    EXPECT_EQ(menuItem(window, "SigSaveSigSaveItem2")->text(), u"Preset &3 (Save)"_s);
    type(window, "FreeEF", u"then"_s);
    selectRow("ErrCorrPM", 3);
    selectRow("MaskTypePM", 1);
    savePreset(2, [](PresetWindow* dialog) {
        EXPECT_EQ(test::textOf(dialog, "PresetNameEF"), u"Preset 3"_s);
        type(dialog, "PresetNameEF", u"Shop"_s);
        // These two boxes start checked, so the clicks leave edit type and mask out of the preset.
        click(dialog, "PresetEditCB");
        click(dialog, "PresetMaskCB");
        click(dialog, "OkBB");
    });
    const QString file = settingsPath(u"SIGNATURE_DATA/3.qrc"_s);
    // The flags stand for carrier, contents, edit type, level, mask and division. Level 3, mask 1
    // and the text are all stored, even those whose flag is 0; the flags decide only what is
    // restored.
    EXPECT_EQ(contentOf(file), ints({33}) + strings({"Shop"}) + hex("01 00 00 01 00 01")
                                   + ints({3, 1, 0, 9, 0, 9, 1, 0, 0}) + strings({"then"}));
    EXPECT_EQ(menuItem(window, "MySignature2")->text(), u"Shop(&3)"_s);

    open(freeTextDocument("now"));
    choose(window, "MySignature2");
    // The preset takes effect some time after the menu choice, so the title and contents must not
    // be checked before this.
    ASSERT_TRUE(waitUntil([this] { return window->isWindowModified(); }));
    EXPECT_EQ(window->title(), u"QRGlyphwell!"_s);
    // Level 3 comes from the preset. The mask stays 0 and the text stays "now", as their flags are
    // 0.
    EXPECT_EQ(saved(), kUsualHead + ints({3, 0, 0, 9, 0, 9, 1, 0, 0}) + strings({"now"}));

    EXPECT_EQ(menuItem(window, "SigSaveSigSaveItem2")->text(), u"Shop (Delete)(&3)"_s);
    choose(window, "SigSaveSigSaveItem2");
    EXPECT_FALSE(QFile::exists(file) || menuItem(window, "MySignature2")->isEnabled());
}

TEST_F(Documents, ThePresetDialogNeedsANameAndAPartAndCanBeCancelledThreeWays)
{
    savePreset(0, [](PresetWindow* dialog) {
        EXPECT_THAT(layoutFaults(dialog), IsEmpty());
        const QWidget* ok = find(dialog, "OkBB");
        // All five start checked, so one click on each leaves no part chosen and OK disabled.
        for (const char* box : {"PresetEditCB", "PresetCareerCB", "PresetSizeCB", "PresetErrorCB", "PresetMaskCB"})
            click(dialog, box);
        EXPECT_FALSE(ok->isEnabled());
        click(dialog, "PresetDataCB");
        // Contents can't be restored without their edit type, so checking the one checks the
        // other.
        EXPECT_TRUE(ok->isEnabled() && find<QCheckBox>(dialog, "PresetEditCB")->isChecked());
        type(dialog, "PresetNameEF", {});
        EXPECT_FALSE(ok->isEnabled());
        click(dialog, "CancelBB");
    });
    savePreset(0, [](PresetWindow* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    savePreset(0, [](PresetWindow* dialog) { dialog->close(); });
    EXPECT_TRUE(QDir(settingsPath(u"SIGNATURE_DATA"_s)).isEmpty());
}
