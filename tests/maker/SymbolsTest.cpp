/*
 * Types into the document window and reads the resulting symbols back by scanning them, so the
 * path from the fields through text conversion and encoder to the picture is covered as one.
 * Making runs after the edit, which is why tests wait, scan or copy before they judge a result.
 * The choices of carrier, division, mask, version and colour are checked by their effect on the
 * bytes, on the picture or on the controls.
 */
#include "export/MultiSaveWin.h"
#include "maker/MakerFixture.h"
#include "maker/document/SymbolMaking.h"
#include "maker/prefs/PreferModule.h"
#include "maker/window/FitCanClass.h"
#include "support/Peers.h"
#include "toolbar/ZtToolBarItem.h"
#include "toolbar/ZtToolbar.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Symbols : public MakerFixture {
protected:
    /// Chooses each member of a Mode submenu in turn.
    void expectForCarriers(const char* submenu, const QByteArray& docomo, const QByteArray& vodafone,
                           const QByteArray& au)
    {
        // The fourth choice joins two carriers: the au text first, then a separator line and the
        // DOCOMO record, with no part for Vodafone.
        const QByteArray expected[] = {docomo, vodafone, au, au + "\r\n--DOCOMO--\r\n" + docomo};
        for (int carrier = 0; carrier < std::ssize(expected); ++carrier) {
            choose(window, controls::memberName(submenu, carrier));
            EXPECT_EQ(scanned(), expected[carrier]) << "carrier " << carrier;
        }
    }

    bool canExport()
    {
        // Menu item and toolbar button must agree; the check runs whenever a test asks.
        const bool byToolbar = find<ZtToolbar>(window, "Toolbar")->Item(u"Export")->Enabled();
        EXPECT_EQ(menuItem(window, "FileExport")->isEnabled(), byToolbar);
        return byToolbar;
    }

    QColor resultColour() const
    {
        // Names the Active group, so the answer does not change when the field is disabled or its
        // window is inactive.
        return find(window, "ResultDataEF")->palette().color(QPalette::Active, QPalette::Text);
    }

    QMenu* contextMenuOfCanvas() const
    {
        // value(0) gives null when no menu appears, which a test uses to show that there is
        // nothing to copy.
        QContextMenuEvent click(QContextMenuEvent::Mouse, {100, 90}, {100, 90});
        QApplication::sendEvent(find(window, "QrCan"), &click);
        return shownWindows<QMenu>().value(0);
    }
};

} // namespace

TEST_F(Symbols, FreeTextIsShownInShiftJisWithTheEmojiOfEveryCarrier)
{
    type(window, "FreeEF", u"表〜[(d)E63E][(a)E481]"_s);
    // Checked before the event loop runs again: the placeholder stands there from the edit until
    // the symbol is made.
    EXPECT_EQ(textOf("ResultDataEF"), u"Please wait...."_s);
    EXPECT_TRUE(find(window, "LiveUpdateCA")->isVisible());

    // The wave dash shrinks to the single byte 7E, and both carriers' emoji keep their own codes.
    const QByteArray expected = hex("955C 7E F89F F659");
    EXPECT_EQ(scanned(), expected);
    EXPECT_EQ(scannedBytes(find(window, "QrCan")->grab().toImage()), expected);
    EXPECT_TRUE(waitUntil([this] { return !find(window, "LiveUpdateCA")->isVisible(); }));
}

TEST_F(Symbols, TheResultFieldShowsEveryEmojiAsOneGetaMark)
{
    // A Vodafone emoji takes five bytes in the text, yet two neighbours must give exactly two
    // marks, neither ten nor one.
    type(window, "FreeEF", u"d[(d)E63E] v[(v)E001][(v)E03C] a[(a)E481]"_s);
    awaitMaking();
    EXPECT_EQ(textOf("ResultDataEF"), u"d〓 v〓〓 a〓"_s);
}

TEST_F(Symbols, AnAddressFollowsItsCarrierAndTheMixLayoutOfThePreferences)
{
    clickToolbar(u"Address"_s);
    type(window, "AddressNameEF", u"Ann"_s);
    type(window, "AddressYomiEF", u"ｱﾝ"_s);
    // The comma divides the field into two numbers, and the space after it is dropped:
    // TEL:01;TEL:02.
    type(window, "AddressTelEF", u"01, 02"_s);
    type(window, "AddressMailEF", u"a@b"_s);
    type(window, "AddressAddressEF", u"Kobe"_s);
    type(window, "AddressMemoEF", u"memo"_s);
    const QByteArray docomo = "MECARD:N:Ann;SOUND:\xB1\xDD;TEL:01;TEL:02;EMAIL:a@b;NOTE:memo;;"_ba;
    const QByteArray lines = "NAME1:Ann\r\nNAME2:\xB1\xDD\r\nTEL1:01\r\nTEL2:02\r\nMAIL1:a@b\r\n"_ba;
    // The address Kobe appears for au alone; the other two formats leave it out.
    expectForCarriers("AddresMode", docomo, "MEMORY:memo\r\n" + lines, "MEMORY:memo\r\n" + lines + "ADD:Kobe\r\n");

    maker::PreferModule::gPref().mAddMixType = MixLayout::Interleaved;
    // The preference was set directly, which makes no new symbol. This edit starts the making that
    // uses the new layout, and it also removes the ADD line.
    type(window, "AddressAddressEF", {});
    // Interleaved puts the DOCOMO record between the MEMORY line and the other lines, without a
    // separator.
    EXPECT_EQ(scanned(), "MEMORY:memo\r\n" + docomo + "\r\n" + lines);
}

TEST_F(Symbols, ABookmarkFollowsItsCarrier)
{
    clickToolbar(u"Page"_s);
    type(window, "PageTitleEF", u"Top"_s);
    type(window, "PageUrlEF", u"http://example.com/"_s);
    const QByteArray url = "http://example.com/"_ba;
    // In the DOCOMO record the colon of the address is escaped, since colons divide names from
    // values there. The other carriers get the bare address without a title.
    expectForCarriers("BookMarkMode", R"(MEBKM:TITLE:Top;URL:http\://example.com/;;)"_ba, url, url);
}

TEST_F(Symbols, AMailFollowsItsCarrier)
{
    clickToolbar(u"Mail"_s);
    type(window, "MailAddressEF", u"a@example.com"_s);
    type(window, "MailSubjectEF", u"Hi"_s);
    type(window, "MailBodyEF", u"there"_s);
    // Unlike the lines of an address, the last line here has no line break after it.
    const QByteArray lines = "MAILTO:a@example.com\r\nSUBJECT:Hi\r\nBODY:there"_ba;
    expectForCarriers("MailMode", "MATMSG:TO:a@example.com;SUB:Hi;BODY:there;;"_ba, lines, lines);
}

TEST_F(Symbols, EachEditTypeKeepsItsOwnCarrier)
{
    choose(window, "AddresMode2");
    clickToolbar(u"Page"_s);
    EXPECT_EQ(textOf("KisyuPM"), u"Docomo"_s);
    // The popup and the Mode submenu show the same setting, so a choice in one moves the mark in
    // the other.
    selectRow("KisyuPM", 3);
    EXPECT_TRUE(menuItem(window, "BookMarkMode3")->isChecked());

    choose(window, "EditModeItem6");
    // Free text has no carrier, so the popup hides, but the choices of the other pages stay stored
    // and marked.
    EXPECT_FALSE(find(window, "KisyuPM")->isVisible());
    EXPECT_TRUE(menuItem(window, "EditModeItem6")->isChecked() && menuItem(window, "BookMarkMode3")->isChecked());
    clickToolbar(u"Address"_s);
    EXPECT_TRUE(find(window, "KisyuPM")->isVisible());
    EXPECT_EQ(textOf("KisyuPM"), u"au"_s);
}

TEST_F(Symbols, TheModeMenuShowsAMarkOnlyOnTheChosenItemAndNoEmptyBoxes)
{
    choose(window, "AddresMode2");
    QStringList marks;
    for (const char* name : {"EditModeItem0", "AddresMode1", "AddresMode2", "EditModeItem4", "EditModeItem6"}) {
        const QAction* item = menuItem(window, name);
        // Each entry is name, checkable, checked. An item without a mark must not be checkable at
        // all, or the menu would draw an empty box beside it.
        marks << u"%1 %2 %3"_s.arg(QLatin1StringView(name)).arg(item->isCheckable()).arg(item->isChecked());
    }
    EXPECT_THAT(marks, ElementsAre(u"EditModeItem0 0 0"_s, u"AddresMode1 0 0"_s, u"AddresMode2 1 1"_s,
                                   u"EditModeItem4 0 0"_s, u"EditModeItem6 0 0"_s));
}

TEST_F(Symbols, TheSettingsReachTheEncoder)
{
    type(window, "FreeEF", u"12345"_s);
    click(window, "BunkatsuRB0");
    EXPECT_FALSE(isEnabled("SepaMaxSizePM") || isEnabled("SepaSuuPM") || isEnabled("SepaSizePM"));
    selectRow("VerPM", 3);
    // The rows are one ahead of the mask numbers: row 6 gives mask 5.
    selectRow("MaskTypePM", 6);
    selectRow("ErrCorrPM", 3);

    const QImage picture = copiedPicture();
    // Version 3 has 17 + 4 * 3 = 29 modules, one pixel each, with a quiet zone of four on both
    // sides.
    EXPECT_EQ(picture.size(), QSize(29 + 8, 29 + 8));
    EXPECT_EQ(textOf("ResultST"), u"Size3　/　Divide:1\nMask:5\nMode:数値\n"_s);

    // The format information starts with level H (10) and mask 5 (101), under the pattern 10101.
    QByteArray format;
    // Reads the first five modules of row 8 in the symbol; the added 4 skips the quiet zone.
    for (int x = 0; x < 5; ++x)
        format += picture.pixelColor(4 + x, 4 + 8) == Qt::black ? '1' : '0';
    // Level and mask give 10101, and 10101 xor 10101 is 00000, so all five modules are light.
    EXPECT_EQ(format, "00000"_ba);
}

TEST_F(Symbols, ALongTextIsDividedAsTheDivisionTypeSays)
{
    const QByteArray text = QByteArray("abcdefghij").repeated(11);
    type(window, "FreeEF", QString::fromLatin1(text));
    selectRow("MaskTypePM", 3);
    selectRow("SepaMaxSizePM", 4);
    selectRow("SepaSuuPM", 2);
    EXPECT_EQ(scanned(2), text);
    EXPECT_TRUE(textOf("ResultST").startsWith(u"Size3　/　Divide:3\nMask:2,2,2\n"_s));

    // At level M version 2 holds 24 bytes beside the header of a set.
    click(window, "BunkatsuRB2");
    selectRow("SepaSizePM", 1);
    EXPECT_EQ(scanned(3), text);
    // 110 bytes at 24 each need five symbols, which lie in three columns and two rows. Version 2
    // has 25 modules, plus 4 for the gap: 3 * 29 + 4 = 91 wide and 2 * 29 + 4 = 62 high.
    EXPECT_EQ(copiedPicture().size(), QSize(3 * 29 + 4, 2 * 29 + 4));
}

TEST(ResultPicture, HasTheGridOfItsNumberOfSymbols)
{
    QImage symbol(21, 21, QImage::Format_RGB32);
    symbol.fill(Qt::black);
    // The columns are the square root of the count rounded up, with as many rows as needed: 5
    // gives 3 by 2, 10 gives 4 by 3. QR codes allow 16 symbols in a set.
    const std::pair<int, QSize> grids[] = {{1, {1, 1}}, {2, {2, 1}},  {4, {2, 2}},  {5, {3, 2}},  {7, {3, 3}},
                                           {9, {3, 3}}, {10, {4, 3}}, {12, {4, 3}}, {13, {4, 4}}, {16, {4, 4}}};
    // A cell is the 21 pixels of the symbol plus a gap of 4, and one more gap closes the edge:
    // five symbols give 79 by 54.
    for (const auto& [count, grid] : grids)
        EXPECT_EQ(maker::MakeResultPicture(QList<QImage>(count, symbol), Qt::red).size(), grid * 25 + QSize(4, 4))
            << count;
}

TEST_F(Symbols, AFailedMakingLeavesRedTextAndNothingToTakeOut)
{
    EXPECT_FALSE(canExport());
    awaitMaking();
    EXPECT_TRUE(canExport());
    const QColor usual = resultColour();

    click(window, "BunkatsuRB0");
    // Without division the sample text has to fit into one symbol of version 1, and it does not.
    selectRow("VerPM", 1);
    EXPECT_TRUE(copiedPicture().isNull());
    EXPECT_EQ(textOf("ResultDataEF"), u"It failed in the QR code making..."_s);
    EXPECT_EQ(resultColour(), QColor(0xDD, 0, 0));
    EXPECT_EQ(textOf("ResultST"), QString());
    EXPECT_FALSE(canExport());
    EXPECT_EQ(contextMenuOfCanvas(), nullptr);

    // Empty input is no failure: there is no picture either, but the field is empty and disabled
    // and has its usual colour back.
    type(window, "FreeEF", {});
    EXPECT_TRUE(copiedPicture().isNull());
    EXPECT_EQ(textOf("ResultDataEF"), QString());
    EXPECT_FALSE(isEnabled("ResultDataEF"));
    EXPECT_EQ(resultColour(), usual);
}

TEST_F(Symbols, WithoutAutomaticUpdateAnEditOnlyMarksTheDocument)
{
    type(window, "FreeEF", u"first"_s);
    saved();
    EXPECT_FALSE(isEnabled("MakeQRcodeBB") || menuItem(window, "DataCalcQRCode")->isEnabled());
    EXPECT_EQ(menuItem(window, "DataLiveUpdate")->text(), u"Not &Auto Refresh"_s);
    // Switching the automatic refresh does not count as a change to the document.
    choose(window, "DataLiveUpdate");
    EXPECT_FALSE(window->isWindowModified());

    type(window, "FreeEF", u"second"_s);
    EXPECT_TRUE(window->isWindowModified());
    // The old symbol stays until the user asks for a new one, by button or by Ctrl+M.
    EXPECT_EQ(scanned(), "first"_ba);
    click(window, "MakeQRcodeBB");
    EXPECT_TRUE(waitUntil([this] { return textOf("ResultDataEF") == u"second"; }));

    type(window, "FreeEF", u"third"_s);
    QTest::keyClick(find(window, "FreeEF"), Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(waitUntil([this] { return textOf("ResultDataEF") == u"third"; }));
}

TEST_F(Symbols, EachWindowMakesItsSymbolsInItsOwnColours)
{
    maker::CodingWindow* plain = window;
    choose(window, "FileNew");
    window = documentWindows().last();
    desktop.colors = {QColor(0, 0, 128), QColor(255, 255, 0)};
    choose(window, "OptionOnOffColor0");
    choose(window, "OptionOnOffColor1");
    // Two colours are prepared for three choices; the last one must leave the yellow as it is.
    choose(window, "OptionOnOffColor1");
    const auto cornerColours = [this] {
        const QImage picture = copiedPicture();
        // The three points are the quiet zone, the outer corner of the finder pattern and the
        // light ring just inside it.
        return QList{picture.pixelColor(0, 0), picture.pixelColor(4, 4), picture.pixelColor(5, 5)};
    };
    EXPECT_THAT(cornerColours(), ElementsAre(QColor(255, 255, 0), QColor(0, 0, 128), QColor(255, 255, 0)));

    window = plain;
    // Makes symbols in the first window after the second has changed its colours, which must not
    // reach this one.
    type(window, "FreeEF", u"behind"_s);
    EXPECT_THAT(cornerColours(), ElementsAre(QColor(Qt::white), QColor(Qt::black), QColor(Qt::white)));
}

TEST_F(Symbols, CopiesComeWithTheSelectedTextAloneOrEnlarged)
{
    type(window, "FreeEF", u"one\ntwo"_s);
    EXPECT_FALSE(copiedPicture().isNull());
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasText()) << "nothing selected";
    find<QPlainTextEdit>(window, "ResultDataEF")->selectAll();
    const QImage plain = copiedPicture();
    EXPECT_EQ(QApplication::clipboard()->text(), u"one\ntwo"_s);

    QAction* threeTimes = contextMenuOfCanvas()->actions().at(2);
    EXPECT_EQ(threeTimes->text(), u"コピー 3倍"_s);
    threeTimes->trigger();
    // The default scaling repeats pixels without smoothing, so the enlarged copy can be compared
    // exactly.
    EXPECT_EQ(QApplication::clipboard()->image(), plain.scaled(plain.size() * 3));
    // The text is still selected, but an enlarged copy carries the picture alone.
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasText());
}

TEST_F(Symbols, TheExportGetsTheSymbolsOfTheLastEditAndItsZoomStartsTheNextWindow)
{
    type(window, "FreeEF", u"earlier"_s);
    awaitMaking();
    // No wait follows: the export must finish the pending making and not take the symbol of the
    // earlier text.
    type(window, "FreeEF", u"exported"_s);
    maker::PreferModule::gPref().exportSettings = {.mQrExpPrevSaveType = 1, .mQrExpPrevFType = 1, .mQrExpPrevZoom = 2};
    desktop.paths << folder.path(u"sheet.gif"_s);
    // Set up before the toolbar click, since the dialog appears in answer to it.
    whenShown<MultiSaveWin>([](MultiSaveWin* dialog) { click(dialog, "SaveQrBB"); });
    clickToolbar(u"Export"_s);
    EXPECT_EQ(scannedBytes(QImage(folder.path(u"sheet.gif"_s))), "exported"_ba);
    EXPECT_THAT(desktop.messages, IsEmpty());

    replaceWindow();
    EXPECT_TRUE(menuItem(window, "ZoomZoom2")->isChecked());
    choose(window, "ZoomZoom4");
    // The menu items count from zero, so the item ending in 4 means a zoom of 5.
    EXPECT_EQ(find<maker::FitCanClass>(window, "QrCan")->mExpZoom, 5);
}
