/*
 * Feeds payloads to a reader window and checks the result pages through their controls, which are
 * looked up by object name. Payloads come as literal bytes, from VodafoneClass, or as symbol
 * pictures passed to DecodeQRcode; what follows is clicks, key presses or resizes, and then reads
 * of texts, visibility, focus and layout. One table, kPageKeys, serves both keyboard tests.
 * ResultPage values double as indexes into the stacked widget ResultPP, so the enumeration and the
 * order of the pages have to agree. FieldsPage is also tested alone, without the window.
 */
#include "controls/ListBox.h"
#include "mail/NetPref.h"
#include "reader/ReaderFixture.h"
#include "reader/compose/ReaderMail.h"
#include "reader/pages/FieldsPage.h"
#include "reader/pages/PictureCanvas.h"
#include "reader/shell/Window2.h"
#include "support/LayoutFaults.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

using reader::ResultPage;
using ResultPages = test::Reader;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The _ba literal knows its length, so the zero bytes survive; built from a plain char pointer,
// the array would end before its first byte.
const QByteArray kNoItems = "\0\0J1\2\0\0"_ba;

// Compares the narrowest and the widest letter: only a monospaced font gives i and W the same
// advance.
bool hasFixedPitch(const QWidget* field)
{
    return field->fontMetrics().horizontalAdvance(u'i') == field->fontMetrics().horizontalAdvance(u'W');
}

// Square brackets in the expected text mark the page that is showing. From row to row the marker
// that won is dropped, so the next in rank comes forward: MECARD, MEBKM, CNTS, MATMSG, LAPL, then
// the item data, and plain text last.
TEST_F(ResultPages, TheForemostPayloadShowsAndEachHasItsButton)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"CNTS:LAPL:MATMSG:MEBKM:MECARD:N:name", u"フリー [アドレス] ベージ メール コンテント iアプリ"_s},
        {"CNTS:LAPL:MATMSG:MEBKM:", u"フリー [ベージ] メール コンテント iアプリ"_s},
        {"CNTS:LAPL:MATMSG:", u"フリー メール [コンテント] iアプリ"_s},
        {kNoItems + "LAPL:MATMSG:", u"フリー [メール] iアプリ VF専用"_s},
        {kNoItems + "LAPL:", u"フリー [iアプリ] VF専用"_s},
        {kNoItems, u"フリー [VF専用]"_s},
        {"plain", u"[フリー]"_s},
    };
    for (const auto& [payload, buttons] : cases) {
        read(payload);
        EXPECT_EQ(toolbar(), u"保存 開く ショット "_s + buttons);
        // A bracketed name still contains the plain name, so the menu item must be enabled whether
        // its page is in front or merely available.
        EXPECT_EQ(test::menuItem(window, "ExportContentExport")->isEnabled(), buttons.contains(u"コンテント"));
        EXPECT_EQ(test::menuItem(window, "ExportVodafoneExport")->isEnabled(), buttons.contains(u"VF専用"));
    }
    // After the plain payload, the name from the first row and the rights from the item rows must
    // be gone; joining the two texts lets one comparison cover both.
    EXPECT_EQ(text("AddressNameEF") + text("VfRightAll"), QString());
}

// The payload has MECARD and MATMSG but no LAPL, so the second click must leave the mail page
// where the first one put it.
TEST_F(ResultPages, APageButtonTurnsToItsPageIfThatHasContent)
{
    read("MECARD:MATMSG:");
    clickToolbar(u"メール");
    clickToolbar(u"iアプリ");
    EXPECT_EQ(page(), ResultPage::Mail);
    EXPECT_TRUE(visible("MailBodyEF"));
    EXPECT_EQ(toolbar(), u"保存 開く ショット フリー アドレス [メール]"_s);
}

TEST_F(ResultPages, TheHexViewDumpsTheDataOrTheCodewords)
{
    read("abcdefghijklmnopqrst");
    // Negating the OR demands that both boxes are disabled; they depend on HexCB being on.
    EXPECT_FALSE(enabled("CodeDataCB") || enabled("HexAddCB"));
    test::click(window, "HexCB");
    // Twenty bytes make two full rows of eight and one of four, whose empty places are filled with
    // dashes in both columns. The offsets are decimal here.
    EXPECT_EQ(text("EditField1"), u"00000: 6162 6364 6566 6768 :abcdefgh\n"
                                  "00008: 696A 6B6C 6D6E 6F70 :ijklmnop\n"
                                  "00016: 7172 7374 ---- ---- :qrst----"_s);
    EXPECT_TRUE(hasFixedPitch(test::find(window, "EditField1")));
    test::click(window, "HexAddCB");
    // The same third row, now with its offset in hexadecimal: 16 becomes 10.
    EXPECT_TRUE(text("EditField1").contains(u"\n00010: 7172"));
    test::click(window, "CodeDataCB");
    // The codewords are shifted by half a byte, because the mode takes only four bits: 4, then 14
    // (hexadecimal for the 20 bytes), then 61 62 for "ab" run together as 41 46 16 26.
    EXPECT_TRUE(text("EditField1").startsWith(u"00000: 4146 1626")) << "mode 4, count 14, then the data";

    test::click(window, "HexCB");
    EXPECT_EQ(text("EditField1"), u"abcdefghijklmnopqrst"_s);
    EXPECT_FALSE(hasFixedPitch(test::find(window, "EditField1")));
    // Leaving the hex view must disable both boxes again, although both had been switched on in
    // it.
    EXPECT_FALSE(enabled("CodeDataCB") || enabled("HexAddCB"));
}

TEST_F(ResultPages, AnItemShowsAsTextPictureOrHexDump)
{
    VodafoneClass data;
    data.AddData(VodafoneItemType::HiddenUrl, u"表"_s);
    data.AddData(VodafoneItemType::Png, test::pictureBytes("PNG", {6, 4}));
    data.AddData(VodafoneItemType::Jpeg, "no picture"_ba);
    // A cast makes this type from a bare number, to reach the case where the list shows the number
    // itself, as (#5), and the data as a hex dump.
    data.AddData(VodafoneItemType(5), "12"_ba);
    read(*data.getCode());
    auto* list = test::find<ListBox>(window, "VfLb");
    const auto* canvas = test::find<reader::PictureCanvas>(window, "VfCan");
    EXPECT_EQ(list->cell(0, 0) + list->cell(3, 0), u"URL非表示？ (#5)"_s);

    QStringList shown;
    // Row -1 clears the selection. It comes right after the dump so that the last pass also proves
    // that the editor empties and gets its proportional font back.
    for (const int row : {0, 1, 2, 3, -1}) {
        list->selectRow(row);
        // Writes down what is in sight for the row, so that a text and a picture showing together
        // would appear as one wrong string. Undecodable picture data still shows the canvas, with
        // a backdrop of width 0.
        shown << (visible("VfEdit") ? text("VfEdit") : QString())
                     + (visible("VfCan") ? u"picture %1"_s.arg(canvas->backdrop().width()) : QString());
        EXPECT_EQ(hasFixedPitch(test::find(window, "VfEdit")), row == 3);
    }
    EXPECT_THAT(shown, ElementsAre(u"表"_s, u"picture 6"_s, u"picture 0"_s, u"00000: 3132 ---- ---- ---- :12------"_s,
                                   QString()));
}

TEST_F(ResultPages, TheUrlButtonUndoesEscapesAndOpensNoLocalFile)
{
    // Raw strings keep the backslashes as payload escapes. The first address loses them, and its
    // doubled backslash comes out as one ¥. The escaped file address and the bare path must each
    // beep and open nothing, hence one address and two beeps in the end.
    for (const char* url : {R"(http\://example.com/a\;b\,c\\:d)", R"(file\:///etc/passwd)", "/etc/passwd"}) {
        read("MEBKM:URL:"_ba + url + ";;");
        test::click(window, "BookMarkShowURLBB");
    }
    EXPECT_THAT(desktop.urls, ElementsAre(QUrl(u"http://example.com/a;b,c¥:d"_s)));
    EXPECT_EQ(desktop.beeps, 2);
}

TEST_F(ResultPages, TheMailButtonFillsTheOneComposeWindowWithoutEscapes)
{
    // A recipient left over from elsewhere; if the button fell back on it, the second draft, which
    // has only a body, would not compare equal.
    NetPrefModule::gNetPref().mCurrentToAddress = u"earlier@example.com"_s;
    const std::pair<QByteArray, MailDraft> cases[] = {
        {R"(MATMSG:TO:a@example.com\,b@example.com;SUB:Re\: x;BODY:\\5\; ok;;)",
         {u"a@example.com,b@example.com"_s, u"Re: x"_s, u"¥5; ok"_s}},
        {"MATMSG:BODY:only;;", {.body = u"only"_s}},
    };
    for (const auto& [payload, draft] : cases) {
        read(payload);
        test::click(window, "BevelButton5");
        const auto composers = test::shownWindows<reader::MailEditWindow>();
        // Holds on the second pass too, so the second click must reuse the open window and replace
        // the whole draft, recipient and subject included.
        ASSERT_EQ(composers.size(), 1);
        EXPECT_EQ(composers.first()->draft(), draft);
    }
    // Removes the shared window, which would otherwise outlive this test and be counted among the
    // shown windows of a later one.
    delete reader::MailEditWindow::instance();
}

TEST_F(ResultPages, NothingIsClippedOrOverlapsAtAnySize)
{
    auto* pages = test::find<QStackedWidget>(window, "ResultPP");
    VodafoneClass data{.canSaveAll = false, .canTransAll = false};
    data.AddData(VodafoneItemType::Text, u"a text for more than one symbol"_s);
    const QByteArray payload = *data.getCode();
    // First the whole payload in one symbol, then the same payload as a set, so the layout is
    // measured with both kinds of result.
    for (const QList<QImage>& symbols : {QList{test::symbolOf(payload)}, test::dividedSymbolsOf(payload)}) {
        for (const QImage& symbol : symbols)
            window->DecodeQRcode(symbol);
        for (const QSize size : {QSize(540, 440), QSize(600, 480), QSize(900, 700)}) {
            window->resizeContent(size);
            for (int index = 0; index < pages->count(); ++index) {
                // Turning the stack directly bypasses the toolbar, so pages that this payload does
                // not fill are measured as well.
                pages->setCurrentIndex(index);
                EXPECT_THAT(test::layoutFaults(window), IsEmpty()) << "page " << index << " at " << size.width();
            }
        }
    }
}

/// Each page from the top: the controls that Tab stops at, and those of them that a caption's Alt key leads to.
struct PageKeys {
    // Cast to int, this is the index of the page in ResultPP.
    ResultPage page;
    // In Tab order. The first and last entries are where the walks down and up begin, so the list
    // must be complete at both ends.
    QStringList stops;
    // In the order in which findChildren gives the captions; it stays empty for a page whose
    // labels have no buddy.
    QStringList captioned;
};

// CodeDataCB and HexAddCB are left out of the text page because they are disabled outside the hex
// view, and Tab passes over disabled controls.
const PageKeys kPageKeys[] = {
    {ResultPage::Text, {u"EditField1"_s, u"HexCB"_s, u"TextExportBB"_s}, {}},
    {ResultPage::Content,
     {u"ContentTypeEF"_s, u"ContentSizeEF"_s, u"BevelButton6"_s},
     {u"ContentTypeEF"_s, u"ContentSizeEF"_s}},
    {ResultPage::VodafoneData, {u"VfLb"_s, u"BevelButton3"_s}, {}},
    {ResultPage::Address,
     {u"AddressNameEF"_s, u"AddressYomiEF"_s, u"AddressTelEF"_s, u"AddressMailEF"_s, u"AddressAddressEF"_s,
      u"AddressMemoEF"_s, u"AbAddBB"_s},
     {u"AddressNameEF"_s, u"AddressYomiEF"_s, u"AddressTelEF"_s, u"AddressMailEF"_s, u"AddressAddressEF"_s,
      u"AddressMemoEF"_s}},
    {ResultPage::Bookmark,
     {u"PageTitleEF"_s, u"PageUrlEF"_s, u"BookMarkShowURLBB"_s},
     {u"PageTitleEF"_s, u"PageUrlEF"_s}},
    {ResultPage::Mail,
     {u"MailAddressEF"_s, u"MailSubjectEF"_s, u"MailBodyEF"_s, u"BevelButton5"_s},
     {u"MailAddressEF"_s, u"MailSubjectEF"_s, u"MailBodyEF"_s}},
    {ResultPage::Appli,
     {u"AppliAdfEF"_s, u"AppliCmdEF"_s, u"AppliParamLB"_s},
     {u"AppliAdfEF"_s, u"AppliCmdEF"_s, u"AppliParamLB"_s}},
};

/// The focus after each of `times` presses of a key, by the names of the controls.
QStringList stepFocus(Qt::Key key, qsizetype times)
{
    QStringList stops;
    for (qsizetype time = 0; time < times; ++time) {
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so the simulated press
        // carries both.
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
        // The focus widget is looked up anew for each press, since the previous press moved it.
        // There must be one, so the window has to be active beforehand.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        stops << QApplication::focusWidget()->objectName();
    }
    return stops;
}

TEST_F(ResultPages, TabAndShiftTabGoDownEachPageToItsButtonAndBackUp)
{
    read("a text to export");
    // Without an active window QApplication::focusWidget() is null and stepFocus would have
    // nothing to send its keys to.
    test::activate(window);
    auto* pages = test::find<QStackedWidget>(window, "ResultPP");
    for (const auto& [page, stops, captioned] : kPageKeys) {
        pages->setCurrentIndex(int(page));
        test::find(window, stops.first())->setFocus(Qt::TabFocusReason);
        // The walk starts on the first stop, so n stops take n - 1 presses and the first name is
        // not expected back.
        EXPECT_EQ(stepFocus(Qt::Key_Tab, stops.size() - 1), stops.mid(1));
        test::find(window, stops.last())->setFocus(Qt::TabFocusReason);
        // The stops reversed, without the last, where the focus already is: A, B, C gives B, A.
        const QStringList up(stops.rbegin() + 1, stops.rend());
        EXPECT_EQ(stepFocus(Qt::Key_Backtab, up.size()), up);
    }
}

TEST_F(ResultPages, EachCaptionHasAnAltKeyToItsFieldThatNothingElseInSightTakes)
{
    auto* pages = test::find<QStackedWidget>(window, "ResultPP");
    for (const auto& [page, stops, captioned] : kPageKeys) {
        pages->setCurrentIndex(int(page));
        QStringList led;
        for (const QLabel* caption : pages->currentWidget()->findChildren<QLabel*>()) {
            // A caption passes its Alt key on to its buddy; labels without one are mere text and
            // are passed over.
            if (caption->buddy())
                led << caption->buddy()->objectName();
        }
        EXPECT_EQ(led, captioned);
        EXPECT_THAT(test::mnemonicFaults(window, test::Mnemonics::OfWhatShows), IsEmpty()) << "page " << int(page);
    }
}

TEST_F(ResultPages, EveryActionButtonHasAnIcon)
{
    for (const char* name :
         {"TextExportBB", "BevelButton6", "BevelButton3", "AbAddBB", "BookMarkShowURLBB", "BevelButton5"})
        EXPECT_FALSE(test::find<QAbstractButton>(window, name)->icon().isNull()) << name;
}

TEST(FieldsPage, TextsGoToAndComeFromTheFieldsOfTheirNamesInAnyOrderOfTheForm)
{
    using enum reader::PageField::Kind;
    // The form lists SecondEF before FirstEF while the content below names them the other way
    // round, so filling by position instead of by name would swap the texts.
    constexpr reader::PageField kFields[] = {
        {nullptr, {}, {}, {}, Lines, "SecondEF", {0, 0, 100, 40}},
        {nullptr, {}, {}, {}, Line, "FirstEF", {0, 50, 100, 22}},
        {nullptr, {}, {}, {}, Line, "LeftOutEF", {0, 80, 100, 22}},
    };
    reader::FieldsPage page({0, 0, 100, 110}, reader::PageForm{kFields});
    page.setContent({{{u"LeftOutEF"_s, u"old"_s}}});
    // Leaves out LeftOutEF, whose "old" must then vanish: new content replaces the former content
    // as a whole.
    page.setContent({{{u"FirstEF"_s, u"one"_s}, {u"SecondEF"_s, u"two\nlines"_s}}});
    EXPECT_EQ(test::textOf(&page, "FirstEF"), u"one"_s);
    EXPECT_EQ(test::textOf(&page, "SecondEF"), u"two\nlines"_s);
    EXPECT_EQ(test::textOf(&page, "LeftOutEF"), QString());

    test::find<QLineEdit>(&page, "FirstEF")->setText(u"edited"_s);
    // text() must read the control as it stands, edits included, and not the content that was set.
    EXPECT_EQ(page.text(u"FirstEF"_s), u"edited"_s);
    EXPECT_EQ(page.text(u"SecondEF"_s), u"two\nlines"_s);
}

TEST_F(ResultPages, TheAboutWindowShowsTheVersionUntilItIsClicked)
{
    QApplication::setApplicationVersion(u"2.1"_s);
    test::choose(window, "AppleAbout");
    // value(0) gives null if no such window is showing, so the assertion below fails cleanly. The
    // QPointer turns null once the window is destroyed.
    const QPointer about = test::shownWindows<reader::Window2>().value(0);
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->isModal());
    EXPECT_EQ(test::textOf(about, "StaticText2"), u"ver 2.1"_s);
    EXPECT_THAT(test::layoutFaults(about), IsEmpty());
    QTest::mousePress(test::find(about, "StaticText1"), Qt::LeftButton);
    // The window may be destroyed only later, from the event loop, so its end is waited for and
    // not expected straight after the click.
    EXPECT_TRUE(test::waitUntil([&about] { return !about; }));
}

} // namespace
