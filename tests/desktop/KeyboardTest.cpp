#include "desktop/OnADesktop.h"
#include "drawing/model/DrawingFormat.h"
#include "engine/QRCodeClass.h"
#include "mobile/VodafoneClass.h"

using namespace landmarks;
using namespace test;

namespace {

/// A person without a mouse, under each window manager where the keyboard lost its way.
struct ByKeyboard : OnADesktop, testing::WithParamInterface<QString> {
    ByKeyboard()
        : OnADesktop(DesktopKind{GetParam()})
    {}

    void expectMenu(bool open)
    {
        EXPECT_TRUE(waitUntil([&] { return person.popupIsOpen() == open; })) << (open ? "no menu" : "a menu stays");
    }

    /// The field that Alt and `key` lead to, filled with `text`.
    void fill(const QString& key, const QString& text)
    {
        person.press(u"alt+"_s + key + u" ctrl+a"_s);
        person.type(text);
    }

    /// What the field that Alt and `key` lead to holds.
    QString textAt(const QString& key)
    {
        person.press(u"alt+"_s + key);
        return person.fieldText();
    }
};

std::string nameOf(const testing::TestParamInfo<QString>& manager)
{
    return manager.param.toStdString();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Managers, ByKeyboard, testing::Values(u"openbox"_s, u"icewm"_s, u"fluxbox"_s), nameOf);

TEST_P(ByKeyboard, AltAndALetterOpenAMenuAndTypeNothingIntoTheContent)
{
    makeSymbolOf(u"abc"_s);
    person.awaitSymbol(kMakerSymbol, "abc");
    person.press(u"alt+x alt+f"_s);
    expectMenu(true);
    person.press(u"e"_s);
    person.await(kExportWindow);
    person.press(u"Escape"_s);
    person.await(kMakerWindow);
    EXPECT_EQ(person.fieldText(), u"abc"_s);
    person.awaitSymbol(kMakerSymbol, "abc");
}

TEST_P(ByKeyboard, AltAloneAndF10ReachTheMenuBar)
{
    person.start(kMaker, kMakerWindow);
    // Alt alone only takes the keyboard to the bar, which marks the title where it is; Down then opens that menu.
    const auto title = [&] {
        return person.screenshot().copy(
            QRect(person.windowPlace().topLeft() + kFileMenu - QPoint(8, 6), QSize(16, 12)));
    };
    const QImage unmarked = title();
    person.press(u"alt"_s);
    EXPECT_TRUE(waitUntil([&] { return title() != unmarked; })) << "the bar does not show where the keyboard is";
    person.press(u"Down"_s);
    expectMenu(true);
    person.press(u"Escape Escape"_s);
    expectMenu(false);
    person.press(u"F10"_s);
    expectMenu(true);
}

TEST_P(ByKeyboard, ACaptionsMnemonicTakesTheKeyboardToItsField)
{
    person.start(kMaker, kMakerWindow);
    // Mode > Bookmark > DoCoMo.
    person.press(u"alt+m"_s);
    expectMenu(true);
    person.press(u"b d"_s);
    expectMenu(false);
    fill(u"u"_s, u"https://example.com/"_s);
    fill(u"i"_s, u"Example"_s);
    EXPECT_EQ(textAt(u"u"_s), u"https://example.com/"_s);
    EXPECT_EQ(textAt(u"i"_s), u"Example"_s);
}

TEST_P(ByKeyboard, TabAndSpaceReachTheReadersResultPagesOnItsToolbar)
{
    constexpr int kControlsOfTheWindow = 20;
    person.start(kReader, u"mail.png"_s, {mailSymbolFile()});
    // The reading's end changes the look of the page buttons, which would pass for the keyboard's mark, so it comes
    // first: the mail page shows its body.
    person.awaitText(kResultText, u"Soon."_s);
    ASSERT_TRUE(person.tabTo(kTextPageButton, kControlsOfTheWindow)) << "the text page's button takes no keyboard";
    person.press(u"space"_s);
    person.awaitText(kResultText, u"MATMSG:TO:friend@example.com;SUB:Hello;BODY:Soon.;;"_s);
    ASSERT_TRUE(person.tabTo(kMailPageButton, kControlsOfTheWindow)) << "the mail page's button takes no keyboard";
    person.press(u"Return"_s);
    person.awaitText(kResultText, u"Soon."_s);
}

TEST_P(ByKeyboard, ACaptionsKeyAndTabReachTheButtonsOfTheReadersMailAndBookmarkPages)
{
    // A browser of the test's own, which notes the address that it is asked to show.
    const QString shown = folder.path(u"shown"_s);
    const QString browser = folder.path(u"xdg-open"_s);
    test::putFile(browser, u"#!/bin/sh\nprintf %s \"$1\" >'%1'\n"_s.arg(shown).toUtf8());
    ASSERT_TRUE(QFile::setPermissions(browser, QFile::ReadOwner | QFile::ExeOwner));
    person.desktop().setVariable(u"PATH"_s, folder.path() + u':' + qEnvironmentVariable("PATH"));

    const struct {
        QString file;
        QByteArray payload;
        QString captionKey;
        QString field; ///< What the field that the caption names holds: the last before the button.
        std::function<void()> awaitEffect;
    } pages[] = {
        {u"mail.png"_s, "MATMSG:TO:friend@example.com;SUB:Hello;BODY:Soon.;;", u"b"_s, u"Soon."_s,
         [&] { person.await(u"メール送信"_s); }},
        {u"bookmark.png"_s, "MEBKM:TITLE:Example;URL:http://example.com/;;", u"u"_s, u"http://example.com/"_s,
         [&] {
             EXPECT_TRUE(waitUntil([&] { return QFile::exists(shown) && contentOf(shown) == "http://example.com/"; }));
         }},
    };
    for (const auto& page : pages) {
        person.start(kReader, page.file, {symbolFile(page.file, page.payload)});
        person.press(u"alt+"_s + page.captionKey);
        ASSERT_EQ(person.fieldText(), page.field) << page.file.toStdString() << ": the caption's key leads elsewhere";
        ASSERT_TRUE(person.tabTo(kReaderPageButton, 1)) << page.file.toStdString() << ": Tab passes the button by";
        person.press(u"space"_s);
        page.awaitEffect();
    }
}

TEST_P(ByKeyboard, TheChevronOfANarrowToolbarOpensToTheButtonsThatDoNotFit)
{
    constexpr int kControlsOfTheWindow = 20;
    const QString onlyItem = u"表"_s;
    VodafoneClass data;
    data.AddData(VodafoneItemType::Text, onlyItem);
    const QString symbol = folder.path(u"carrier.png"_s);
    ASSERT_TRUE(platform::enlarged(QRCodeClass(true).GetQRCodeFrame(*data.getCode()), 4).save(symbol));
    person.start(kReader, u"carrier.png"_s, {symbol});
    person.narrowWindow(kNarrowReader);
    person.awaitText(kPageText, onlyItem);

    const QRect chevron(person.windowPlace().width() - kChevronBesideTheEdge, kTextPageButton.y(),
                        kChevronBesideTheEdge, kTextPageButton.height());
    ASSERT_TRUE(person.tabTo(chevron, kControlsOfTheWindow)) << "the chevron takes no keyboard";
    // The text page's button is the last one in view that is enabled.
    person.press(u"Left space"_s);
    EXPECT_TRUE(waitUntil([&] {
        const std::optional<QString> shown = person.copiedText(kPageText);
        return shown && *shown != onlyItem;
    })) << "the text page never showed";

    ASSERT_TRUE(person.tabTo(chevron, kControlsOfTheWindow)) << "the chevron takes no keyboard";
    person.press(u"space"_s);
    expectMenu(true);
    person.press(u"Return"_s);
    expectMenu(false);
    person.awaitText(kPageText, onlyItem);
}

TEST_P(ByKeyboard, TheDocumentHasTheKeyboardBackOnceTheExportWindowCloses)
{
    makeSymbolOf(u"abc"_s);
    for (const QString& close : {u"Escape"_s, u"alt+F4"_s}) {
        person.press(u"ctrl+e"_s);
        person.await(kExportWindow);
        person.press(close);
        person.await(kMakerWindow);
    }
    person.press(u"ctrl+e"_s);
    person.await(kExportWindow);
}

// Each key waits for what it needs: a mnemonic clicks its button a moment later, as the mouse does.
TEST_P(ByKeyboard, TheDrawingEditorsButtonsAndShapesAreReachedByKeysAlone)
{
    person.start(kMaker, kMakerWindow);
    person.press(u"alt+f"_s);
    expectMenu(true);
    person.press(u"d"_s);
    person.await(kNewDrawingWindow);

    person.press(u"alt+r"_s);
    person.await(u"名称未設定\\*"_s);
    person.pressAndAwaitChange(u"alt+x"_s, kCanvas);
    // Back to the rectangle, which the arrows move; then the canvas menu, which needs a selected shape.
    person.press(u"shift+Tab Right Right Down alt+c"_s);
    expectMenu(true);
    person.pressAndAwaitChange(u"o"_s, kCanvas);
    // Through the two shapes below the ellipse, off the canvas and back along the tool row to its first button.
    person.pressAndAwaitChange(u"shift+Tab "_s.repeated(7) + u"space"_s, kCanvas);
    // Tab leaves the canvas past the last shape, Esc clears the selection, and Ctrl+Tab leaves with the selection.
    person.press(u"Left Tab shift+Tab shift+Tab Up Escape Tab Down ctrl+Tab Tab Down"_s);

    const QString file = folder.path(u"keys.nsd"_s);
    person.press(u"alt+s"_s);
    person.choosePath(folder.path(u"keys"_s));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(file); }));
    const drawing::Drawing drawn = drawing::parseDrawing(contentOf(file)).valueOr({});
    QStringList shapes;
    for (const drawing::Katachi& shape : drawn.obj) {
        const QRect bounds = shape.ichi.rect();
        shapes << u"%1 at %2, %3, line %4"_s.arg(shape.name).arg(bounds.x()).arg(bounds.y()).arg(shape.sen_futosa);
    }
    EXPECT_EQ(shapes, (QStringList{u"矩形 1 at 82, 124, line 2"_s, u"文字 1 at 80, 122, line 0"_s,
                                   u"楕円 1 at 80, 122, line 1"_s, u"矩形 2 at 79, 121, line 1"_s}));
}

/// Under fluxbox on a loaded machine the folder dialog sometimes does not take the Return that the harness types after
/// the path, so the folder road is tried under the other two managers.
struct FolderByKeyboard : ByKeyboard {};

INSTANTIATE_TEST_SUITE_P(Managers, FolderByKeyboard, testing::Values(u"openbox"_s, u"icewm"_s), nameOf);

TEST_P(FolderByKeyboard, TheReaderReadsAFolderChosenFromItsFileMenu)
{
    ASSERT_TRUE(QRCodeClass(true).GetQRCodeFrame("in a folder").save(folder.path(u"symbol.png"_s)));
    person.start(kReader, kReaderWindow);
    person.press(u"alt+f"_s);
    expectMenu(true);
    person.press(u"f"_s);
    person.choosePath(folder.path());
    person.awaitText(kResultText, u"in a folder"_s);
}
