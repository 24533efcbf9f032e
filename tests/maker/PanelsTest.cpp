/*
 * Drives the pages of a document window through their controls and checks the result from outside:
 * the bytes scanned from the copied symbol, the bytes of a saved document, the messages shown and
 * the controls left enabled. ContentPage and VodafonePage extend the common fixture by opening
 * their page in SetUp. Files come in through the scripted file dialog, the clipboard or a dropped
 * document, and the helpers at the top build the pictures and the payloads to compare with.
 */
#include "controls/BevelButton.h"
#include "controls/ListBox.h"
#include "maker/MakerFixture.h"
#include "platform/PictureCodec.h"
#include "support/LayoutFaults.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMimeData>
#include <QStandardItemModel>
#include <QTest>

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// Detailed enough for the JPEG quality to matter.
QByteArray pictureFile(PictureType type, QSize size = {16, 8})
{
    QImage picture(size, QImage::Format_RGB32);
    // The pattern changes from row to row, as a square leaves 0 or 1 when divided by 3. Row 0 has
    // the first colour at x = 0, 3, 6 and so on, row 1 has it nowhere, and row 2 has it at each x
    // that is not a multiple of 3.
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, (x * x + y) % 3 == 0 ? 0xFF2040C0 : 0xFFF0E010);
    }
    return *platform::encodePicture(picture, type);
}

// LNG counts the bytes of the body alone. Seven bytes of audio/midi give
// "CNTS:TYPE:audio/midi;LNG:7;BODY:", those bytes and ";;".
QByteArray contentPayload(const QByteArray& type, const QByteArray& body)
{
    return "CNTS:TYPE:" + type + ";LNG:" + QByteArray::number(body.size()) + ";BODY:" + body + ";;";
}

void putOnClipboard(const QString& type, const QByteArray& bytes)
{
    // Not deleted here, because the clipboard takes ownership of the data.
    auto* data = new QMimeData;
    data->setData(type, bytes);
    QApplication::clipboard()->setMimeData(data);
}

class Panels : public MakerFixture {};

class ContentPage : public MakerFixture {
protected:
    void SetUp() override
    {
        MakerFixture::SetUp();
        clickToolbar(u"Content"_s);
        click(window, "BunkatsuRB0");
    }

    void import(const QString& name, const QByteArray& bytes)
    {
        // The path has to be queued before the click, which opens the dialog that consumes it.
        desktop.paths << folder.write(name, bytes);
        click(window, "ContFileBB");
    }

    QStringList enabledControls() const
    {
        // The names keep this order in the result, so that tests can compare it with an ordered
        // list.
        QStringList names{u"ContUseOrgCB"_s, u"ContTypePM"_s, u"ContSizePM"_s, u"ContModePM"_s, u"ContQualityPM"_s};
        names.removeIf([this](const QString& name) { return !isEnabled(name); });
        return names;
    }

    /// The file in the scanned payload, which has to be of that type.
    QByteArray scannedFile(const QByteArray& type)
    {
        const QByteArray payload = scanned();
        // Skips the 6 characters of ";BODY:" and drops the closing ";;". Building the payload
        // again from this body then checks the type and the LNG value too, since a wrong length
        // would make the two differ.
        QByteArray body = payload.mid(payload.indexOf(";BODY:") + 6).chopped(2);
        EXPECT_EQ(payload, contentPayload(type, body));
        return body;
    }
};

class VodafonePage : public MakerFixture {
protected:
    void SetUp() override
    {
        MakerFixture::SetUp();
        clickToolbar(u"VF. Spc."_s);
        list = find<ListBox>(window, "VfLb");
    }

    // Triggers the menu action itself, without opening the menu. Rows that ask for a file need a
    // queued path, which addFile provides.
    void add(int row) { find<BevelButton>(window, "VfAddBB")->menu()->actions().at(row)->trigger(); }

    void addFile(int row, const QString& name, const QByteArray& bytes)
    {
        desktop.paths << folder.write(name, bytes);
        add(row);
    }

    QStringList typeNames() const
    {
        QStringList names;
        for (int row = 0; row < list->rowCount(); ++row)
            names << list->cell(row, 0);
        return names;
    }

    QList<bool> deleteUpDown() const
    {
        // The order is delete, up, down. With nothing selected all three are false; on the first
        // row up is false, and on the last row down is.
        return {isEnabled("VfLbDelBB"), isEnabled("VfLbUpDwBB0"), isEnabled("VfLbUpDwBB1")};
    }

    ListBox* list = nullptr;
};

} // namespace

TEST_F(Panels, NoPageHasClippedOrOverlappingText)
{
    // The result text changes when the making ends, so the layout is measured only after that.
    awaitMaking();
    for (const QSize size : {QSize(635, 530), QSize(900, 700)}) {
        window->resizeContent(size);
        for (const char* item : {"EditModeItem0", "AddresMode1", "BookMarkMode1", "MailMode1", "EditModeItem4",
                                 "EditModeItem5", "EditModeItem6"}) {
            choose(window, item);
            EXPECT_THAT(layoutFaults(window), IsEmpty()) << item;
        }
    }
}

TEST_F(Panels, AnAppliParameterCountsWhileItIsStillBeingTyped)
{
    clickToolbar(u"iAppli"_s);
    type(window, "AppliAdfEF", u"a.jam"_s);
    type(window, "AppliCmdEF", u"go"_s);
    auto* list = find<ListBox>(window, "AppliParamLB");
    ASSERT_EQ(list->rowCount(), 16);
    list->setCurrentItem(list->topLevelItem(15), 0);
    list->editItem(list->topLevelItem(15), 0);
    // Saving clears the modified mark while the cell editor is open, so the mark checked below can
    // come only from the typing.
    saved();

    QTest::keyClicks(window->focusWidget(), u"ke"_s);
    // Going back to the start turns "ke" into "myke" only if the editor stays open and keeps its
    // caret while each key is taken over. The tab then moves on to the value, whose editor is
    // still open when the symbol is scanned. The 15 empty rows above add nothing to the payload.
    QTest::keyClick(window->focusWidget(), Qt::Key_Home);
    QTest::keyClicks(window->focusWidget(), u"my\t"_s);
    QTest::keyClicks(window->focusWidget(), u"v"_s);
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(scanned(), "LAPL:ADFURL:a.jam;CMD:go;PARAM:myke,v;;"_ba);
}

TEST_F(Panels, TheBookmarkButtonOpensPagesButNoLocalFile)
{
    clickToolbar(u"Page"_s);
    // The two local addresses come first, and the list of opened addresses has to hold the web
    // page alone.
    for (const QString& address : {u"file:///etc/passwd"_s, u"/bin/sh"_s, u"https://example.com/a?b"_s}) {
        type(window, "PageUrlEF", address);
        click(window, "BookMarkShowURLBB");
    }
    EXPECT_THAT(desktop.urls, ElementsAre(QUrl(u"https://example.com/a?b"_s)));
}

TEST_F(Panels, EveryAddressBookCommandGivesTheNotice)
{
    clickToolbar(u"Address"_s);
    click(window, "AbAddBB");
    clickToolbar(u"Search"_s);
    choose(window, "WindowAbWin");
    EXPECT_EQ(desktop.beeps, 3);
    EXPECT_EQ(desktop.messages,
              QStringList(3, u"このバージョンでは、まだアドレスブックに関連する機能を対応させられていません。"_s));
}

TEST_F(Panels, AnAddressBookEntryGetsAnEmptyTextOrTheAddressPage)
{
    // The page on show decides what happens: on the first page the call leaves FreeEF empty, while
    // from the Content page it brings the address page to the front.
    window->SetAbPersonData();
    EXPECT_EQ(textOf("FreeEF"), QString());
    clickToolbar(u"Content"_s);
    window->SetAbPersonData();
    EXPECT_TRUE(find(window, "AddressNameEF")->isVisible());
}

TEST_F(ContentPage, AFileGoesOutAsItIsUnderTheTypeOfItsBytes)
{
    // Starts with the MIDI signature MThd and goes on with bytes that text handling could spoil: a
    // zero, FF and 3B, which is the semicolon that also separates the fields of the payload.
    const QByteArray melody = hex("4D546864 00 FF 3B");
    import(u"tune.KAR"_s, melody);
    EXPECT_EQ(scanned(), contentPayload("audio/midi", melody));
    EXPECT_EQ(textOf("ContTypePM"), u"audio/midi"_s);
    EXPECT_EQ(textOf("ContSizeST"), u"7byte / 48 x 48 pixels"_s);
    EXPECT_THAT(enabledControls(), IsEmpty());

    // The name says GIF but the bytes are JPEG, and the bytes have to win. As long as the original
    // file is used, the popups for type, size, mode and quality stay disabled.
    const QByteArray jpeg = pictureFile(PictureType::Jpeg);
    import(u"misnamed.gif"_s, jpeg);
    EXPECT_EQ(scanned(), contentPayload("image/jpeg", jpeg));
    EXPECT_EQ(textOf("ContSizeST"), u"%1byte / 16 x 8 pixels"_s.arg(jpeg.size()));
    EXPECT_THAT(enabledControls(), ElementsAre(u"ContUseOrgCB"_s));

    import(u"card.trc"_s, "ToruCa"_ba);
    EXPECT_EQ(scanned(), contentPayload("application/x-toruca", "ToruCa"));
    EXPECT_EQ(textOf("ContSizeST"), QString());
    EXPECT_THAT(desktop.messages, IsEmpty());
}

TEST_F(ContentPage, APictureIsScaledAndEncodedAsThePopupsSay)
{
    import(u"wide.gif"_s, pictureFile(PictureType::Gif, {41, 21}));
    // Turns off the use of the original file, which enables the popups. Quality stays disabled, as
    // it has no meaning for a GIF.
    click(window, "ContUseOrgCB");
    selectRow("ContSizePM", 4);
    EXPECT_THAT(enabledControls(), ElementsAre(u"ContUseOrgCB"_s, u"ContTypePM"_s, u"ContSizePM"_s, u"ContModePM"_s));
    // Size row 4 halves the picture. The odd sides show the rounding: 41 by 21 would be 20.5 by
    // 10.5 and becomes 20 by 10.
    EXPECT_EQ(QImage::fromData(scannedFile("image/gif"), "GIF").size(), QSize(20, 10));

    selectRow("ContTypePM", 1);
    selectRow("ContSizePM", 9);
    int smaller = 0;
    for (int row = 0; row < 10; ++row) {
        selectRow("ContQualityPM", row);
        const int size = textOf("ContSizeST").section(u'b', 0, 0).toInt();
        // exchange hands back the size of the row before and stores the new one, so each quality
        // row has to give a larger file than the last. A text without a leading number reads as 0
        // and fails against the starting 0.
        EXPECT_GT(size, std::exchange(smaller, size)) << "quality row " << row;
    }

    selectRow("ContQualityPM", 0);
    EXPECT_EQ(QImage::fromData(scannedFile("image/jpeg"), "JPEG").size(), QSize(41, 21));
}

TEST_F(ContentPage, TheExportPopupNamesTheTypeThatThePayloadCarries)
{
    // Collects the rows that can be chosen. Disabled rows stay in the popup's model and have to be
    // skipped by their item flag.
    const auto offered = [this] {
        QStringList rows;
        const auto* popup = find<QComboBox>(window, "ContTypePM");
        for (int row = 0; row < popup->count(); ++row) {
            if (qobject_cast<const QStandardItemModel*>(popup->model())->item(row)->isEnabled())
                rows << popup->itemText(row);
        }
        return rows;
    };
    import(u"tune.mid"_s, hex("4D546864 00 FF 3B"));
    EXPECT_EQ(textOf("ContTypePM"), u"audio/midi"_s);

    const QByteArray jpeg = pictureFile(PictureType::Jpeg);
    import(u"photo.jpg"_s, jpeg);
    EXPECT_EQ(scanned(), contentPayload("image/jpeg", jpeg));
    EXPECT_EQ(textOf("ContTypePM"), u"image/jpeg"_s);
    EXPECT_THAT(offered(), ElementsAre(u"image/gif"_s, u"image/jpeg"_s));

    click(window, "ContUseOrgCB");
    selectRow("ContTypePM", 3);
    // The popup and the payload are checked side by side, because the type shown has to be the one
    // that is written into the symbol.
    EXPECT_EQ(textOf("ContTypePM"), u"image/jpeg"_s);
    EXPECT_EQ(QImage::fromData(scannedFile("image/jpeg"), "JPEG").size(), QSize(16, 8));

    const auto document = documentOf(
        4, 0, strings({"", "image/gif"}) + record(pictureFile(PictureType::Gif)) + ints({4, 9, 3, 4}) + '\1');
    dropDocument(document);
    EXPECT_EQ(textOf("ContTypePM"), u"image/gif"_s);
}

TEST_F(ContentPage, AnotherPictureBecomesAJpegAndAnythingElseChangesNothing)
{
    import(u"shot.png"_s, pictureFile(PictureType::Png));
    EXPECT_THAT(desktop.messages,
                ElementsAre(u"選択されたファイルは、GIFまたはJPEGでないため、\r\nJPEGに変換しました..."_s));
    EXPECT_EQ(QImage::fromData(scannedFile("image/jpeg"), "JPEG").size(), QSize(16, 8));

    // Taken after the PNG has been converted, as the state that the three refused files below must
    // leave untouched. Each of them adds one message, which makes 4 with the one about the
    // conversion.
    const QByteArray before = saved();
    import(u"notes.txt"_s, "no picture"_ba);
    import(u"empty.mid"_s, {});
    import(u"cut.jpg"_s, pictureFile(PictureType::Jpeg).chopped(20));
    ASSERT_THAT(desktop.messages, SizeIs(4));
    EXPECT_TRUE(desktop.messages[1].contains(u"notes.txt"_s));
    EXPECT_TRUE(desktop.messages[3].contains(u"「cut.jpg」"_s)
                && desktop.messages[3].contains(u"画像データが壊れています。"_s));
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(saved(), before);
}

TEST_F(ContentPage, ADocumentNeverLeavesTheBytesOrTheChoicesOfTheLastContent)
{
    const auto document = [](const char* type, const QByteArray& bytes) {
        return documentOf(4, 0, strings({"", type}) + record(bytes) + ints({0, 9, 3, 4}) + '\0');
    };
    // This type has nothing to adjust, so no control may stay enabled. The damaged GIF that
    // follows must enable ContUseOrgCB again, and must give neither a picture nor a result text
    // left over from this content.
    dropDocument(document("application/x-mld", "melo"));
    EXPECT_THAT(enabledControls(), IsEmpty());
    EXPECT_EQ(scanned(), contentPayload("application/x-mld", "melo"));

    dropDocument(document("image/gif", "GIF89a, but damaged"));
    EXPECT_TRUE(isEnabled("ContUseOrgCB"));
    EXPECT_TRUE(copiedPicture().isNull());
    EXPECT_EQ(textOf("ResultDataEF"), QString());
}

TEST_F(ContentPage, OnlyTheTwoPicturePagesTakeTheirKindsFromTheClipboard)
{
    const QByteArray gif = pictureFile(PictureType::Gif);
    putOnClipboard(u"image/gif"_s, gif);
    choose(window, "EditPaste");
    EXPECT_EQ(scanned(), contentPayload("image/gif", gif));
    // The same GIF is still on the clipboard, so the item is disabled by the change of page alone.
    clickToolbar(u"VF. Spc."_s);
    EXPECT_FALSE(menuItem(window, "EditPaste")->isEnabled());

    // The clipboard changes while the Vodafone page is open, and the paste has to work without
    // leaving the page first. The new item lands in row 1, below the one that the list starts
    // with.
    putOnClipboard(u"image/png"_s, pictureFile(PictureType::Png));
    choose(window, "EditPaste");
    EXPECT_EQ(find<ListBox>(window, "VfLb")->cell(1, 0), u"PNG"_s);
    EXPECT_TRUE(find(window, "VfCan")->isVisible());
    for (const QString& page : {u"Content"_s, u"Free"_s}) {
        clickToolbar(page);
        EXPECT_FALSE(menuItem(window, "EditPaste")->isEnabled());
    }
}

TEST_F(VodafonePage, ItemsAreAddedEditedMovedAndDeleted)
{
    EXPECT_EQ(list->cell(0, 1), u"テストデータ"_s);
    EXPECT_THAT(deleteUpDown(), ElementsAre(false, false, false));
    EXPECT_FALSE(find(window, "VfEdit")->isVisible() || find(window, "VfCan")->isVisible());

    add(1);
    EXPECT_EQ(textOf("VfEdit"), u"New"_s);
    type(window, "VfEdit", u"日本"_s);
    EXPECT_EQ(list->cell(1, 1), u"日本"_s);
    addFile(6, u"a.mmf"_s, hex("00 FF"));
    EXPECT_THAT(deleteUpDown(), ElementsAre(true, true, false));
    // A file item shows a dump in the editor, and typing there must not reach its data: the
    // payload at the end still holds 00FF.
    type(window, "VfEdit", u"typed over the dump"_s);

    // Two steps take the file item from row 2 to row 0, which leaves the starting text in row 1
    // and the new text in row 2. The starting text is then moved to the end and deleted, so the
    // file item and the new text remain, in that order.
    click(window, "VfLbUpDwBB0");
    click(window, "VfLbUpDwBB0");
    EXPECT_THAT(deleteUpDown(), ElementsAre(true, false, true));
    list->selectRow(1);
    click(window, "VfLbUpDwBB1");
    click(window, "VfLbDelBB");
    EXPECT_THAT(deleteUpDown(), ElementsAre(false, false, false));

    selectRow("VfDataTransPM", 1);
    selectRow("VfMediaSavePM", 1);
    // After the leading bytes each item has a kind byte, a length of two bytes and its data: 0A
    // 0002 00FF is the file, and 02 0004 93FA967B is the text in Shift-JIS, where its two
    // characters take 4 bytes.
    EXPECT_EQ(scanned(), hex("00004A310200 48  0A 0002 00FF  02 0004 93FA967B"));
}

TEST_F(VodafonePage, APictureItemHoldsItsOwnTypeOrIsNotAdded)
{
    const QByteArray jpeg = pictureFile(PictureType::Jpeg);
    addFile(2, u"a.jpg"_s, jpeg);
    // The JPEG command accepts a GIF and converts it, which is why items[2] is decoded as JPEG
    // below. The PNG command refuses the JPEG bytes in c.png instead.
    addFile(2, u"b.gif"_s, pictureFile(PictureType::Gif));
    addFile(2, u"empty.jpg"_s, {});
    addFile(3, u"c.png"_s, jpeg);
    addFile(3, u"cut.png"_s, pictureFile(PictureType::Png).chopped(20));
    addFile(2, u"cut.jpg"_s, jpeg.chopped(20));
    addFile(4, u"empty"_s, {});
    add(5);
    add(0);
    // The first row was there from the start. The five refused files leave no row behind, and of
    // the last two commands just one adds an item.
    EXPECT_THAT(typeNames(), ElementsAre(u"Text"_s, u"JPEG"_s, u"JPEG"_s, u"URL non-display"_s));

    const QList<VodafoneItem> items = window->state().contents.vodafone.items;
    EXPECT_EQ(items[1].data, jpeg);
    EXPECT_EQ(QImage::fromData(items[2].data, "JPEG").size(), QSize(16, 8));
    EXPECT_TRUE(items[3].data.startsWith("<bc href=\"") && items[3].data.endsWith("\">Non-display page link</bc>"));
    // In the order in which the files were offered, since each entry is compared with the message
    // at the same index.
    const std::pair<QString, QString> refusals[] = {
        {u"empty.jpg"_s, u"ファイルが空です。"_s},       {u"c.png"_s, u"PNG形式の画像ではありません。"_s},
        {u"cut.png"_s, u"画像データが壊れています。"_s}, {u"cut.jpg"_s, u"画像データが壊れています。"_s},
        {u"empty"_s, u"ファイルが空です。"_s},
    };
    ASSERT_THAT(desktop.messages, SizeIs(std::size(refusals)));
    for (size_t i = 0; i < std::size(refusals); ++i) {
        EXPECT_TRUE(desktop.messages[i].contains(u"「%1」"_s.arg(refusals[i].first)))
            << desktop.messages[i].toStdString();
        EXPECT_TRUE(desktop.messages[i].contains(refusals[i].second)) << desktop.messages[i].toStdString();
    }
}

// The document is built by hand so that its bytes are known exactly. In each item the second
// number is the byte count of the record after it: 4 for 8160 0D 81 and 1 for "x".
TEST_F(VodafonePage, ShowingAnItemNeverRewritesIt)
{
    // A wave dash, a carriage return and a lone lead byte would all change on their way through the editor.
    const QByteArray document = documentOf(6, 1,
                                           strings({"Text/Text/保存可/転送可/保存可/転送可..."}) + ints({0, 0, 0, 0, 2})
                                               + ints({2, 4}) + record(hex("8160 0D 81")) + ints({2, 1}) + record("x"));
    dropDocument(document);
    // Row 0 is shown, left and shown again, and at the end nothing is selected, so that both
    // entering and leaving an item would reveal a rewrite.
    for (const int row : {0, 1, 0, -1})
        list->selectRow(row);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(saved(), document);
}

TEST_F(VodafonePage, AnItemTooLongForItsLengthFieldFailsTheMakingAndIsDumpedOnlyThatFar)
{
    // These are 131075 bytes. Cut to 16 bits that length would be 3, which looks valid, so the
    // making has to fail on the full size.
    addFile(4, u"large"_s, QByteArray(2 * 65536 + 3, 'x'));
    // The last line of the dump starts at 65528 and shows 7 bytes, so it ends after 65535 bytes,
    // the most that a length of two bytes can state.
    EXPECT_EQ(textOf("VfEdit").trimmed().section(u'\n', -1), u"65528: 7878 7878 7878 78-- :xxxxxxx-"_s);
    EXPECT_TRUE(copiedPicture().isNull());
    EXPECT_EQ(textOf("ResultDataEF"), u"It failed in the QR code making..."_s);
}
