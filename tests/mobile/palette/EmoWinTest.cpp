/*
 * Drives the emoji palette through synthetic events and reads its labels, previews and page panels
 * by object name. The fixture activates a document window and opens a palette on a position file
 * in a scratch folder; turnTo then brings up a carrier's grid. Mouse moves fill the four labels
 * and presses start drags, whose text is compared. Other tests reopen the palette to check the
 * saved position, or pass raw bytes straight to parsePalettePosition.
 */
#include "mobile/palette/EmoWin.h"

#include "controls/PagePanel.h"
#include "controls/Window.h"
#include "mobile/EmojiTables.h"
#include "mobile/palette/PalettePosition.h"
#include "platform/Picture.h"
#include "support/LayoutFaults.h"
#include "support/Scratch.h"
#include "support/Test.h"
#include "support/Ui.h"

#include <QDataStream>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QWindow>

using test::hex;

namespace {

/// A carrier's grids, and its labels from the top down: number, title, key, code.
struct Page {
    const char* button;
    // Null for docomo, whose single grid needs no turning; turnTo clicks the arrow only while the
    // wanted grid is hidden.
    const char* nextArrow;
    std::vector<const char*> grids;
    const char* preview;
    std::array<const char*, 4> labels;
};

const Page kDocomo{"CareerBB0", nullptr, {"DoEmoCan"}, "EmoDoPV", {"DoInfoST0", "DoInfoST1", "DoInfoST3", "DoInfoST2"}};
const Page kVodafone{"CareerBB1",
                     "VfEmoPA1",
                     {"vfEmoCan0", "vfEmoCan1"},
                     "EmoVfPV",
                     {"VfInfoST0", "VfInfoST3", "VfInfoST1", "VfInfoST2"}};
const Page kAu{"CareerBB2",
               "AuEmoPA1",
               {"AuEmoCan0", "AuEmoCan1", "AuEmoCan2"},
               "EmoPV",
               {"AuInfoST0", "AuInfoST1", "AuInfoST3", "AuInfoST2"}};

// What information() returns when all four labels are empty.
const QString kNothing = u"|||"_s;

QPoint cell(int column, int row)
{
    // Cells repeat every 13 pixels, and 6 is the middle of one: column 15, row 10 gives (201,
    // 136).
    return {13 * column + 6, 13 * row + 6};
}

void send(QWidget* grid, QEvent::Type type, QPoint point, Qt::MouseButton button = Qt::NoButton)
{
    // The event goes straight to the grid, so the real pointer plays no part. The button serves
    // both as the one that changed and as the state of the buttons.
    QMouseEvent event(type, point, grid->mapToGlobal(point), button, button, {});
    QApplication::sendEvent(grid, &event);
}

/// The text of the drag that a press starts; empty if it starts none.
QString press(QWidget* grid, QPoint point)
{
    send(grid, QEvent::MouseButtonPress, point, Qt::LeftButton);
    // A QDrag is a child of its source widget. Taking ownership deletes it here, so the next press
    // cannot find the old one.
    const std::unique_ptr<QDrag> drag(grid->findChild<QDrag*>());
    return drag ? drag->mimeData()->text() : QString();
}

bool isBlank(const QImage& picture)
{
    // The picture is flattened first, so that it can be compared with an untouched new picture of
    // the same size.
    return platform::flattened(picture) == platform::newPicture(picture.size());
}

class Palette : public testing::Test {
protected:
    void SetUp() override
    {
        // The palette reacts only while the program is active, so a window must be active before
        // the pointer events are sent.
        test::activate(&m_document);
        open();
    }

    // The pointer is a QPointer, which turns null if the palette has already been destroyed, and
    // deleting null does nothing.
    void TearDown() override { delete m_palette; }

    void open()
    {
        // The old palette goes first; the new one then reads the position file as it stands now.
        // Tests call this again after changing the file or the emoji tables.
        delete m_palette;
        m_palette = new EmoWin(m_folder.path(kFile));
        m_palette->show();
    }

    QWidget* turnTo(const Page& page, int subPage)
    {
        test::click(m_palette, page.button);
        QWidget* grid = test::find(m_palette, page.grids.at(subPage));
        // The number of turns is limited to the number of grids, so a grid that never appears
        // fails the check below and does not hang the test.
        for (size_t turns = 0; !grid->isVisible() && turns < page.grids.size(); ++turns)
            test::click(m_palette, page.nextArrow);
        EXPECT_TRUE(grid->isVisible());
        return grid;
    }

    QString information(const Page& page) const
    {
        QStringList texts;
        for (const char* label : page.labels)
            texts << test::textOf(m_palette, label);
        return texts.join(u'|');
    }

    QImage preview(const Page& page) const { return test::find<QLabel>(m_palette, page.preview)->pixmap().toImage(); }
    int shownPage(const char* panel) const { return test::find<PagePanel>(m_palette, panel)->currentIndex(); }

    const QString kFile = u"EmojiWinInfo001.prf"_s;
    test::ScratchFolder m_folder;
    QWidget m_document;
    QPointer<EmoWin> m_palette;
};

} // namespace

TEST_F(Palette, TheEmojiUnderThePointerIsDescribedAndDragged)
{
    // The number follows from the cell: column 15, row 10 is 10 * 16 + 15 + 1 = 176. The docomo
    // cells after that start again at 拡張1. The points (13, 13) and (14, 0) mark the border between
    // the first two cells, as the first is one pixel wider. The 77th extended cell has a number
    // but no emoji, so it gives no drag.
    const std::tuple<Page, int, QPoint, QString, QString> cases[] = {
        {kDocomo, 0, {0, 0}, u"1|晴れ|E63E|F89F"_s, u"[(d)E63E]"_s},
        {kDocomo, 0, {13, 13}, u"1|晴れ|E63E|F89F"_s, u"[(d)E63E]"_s},
        {kDocomo, 0, {14, 0}, u"2|曇り|E63F|F8A0"_s, u"[(d)E63F]"_s},
        {kDocomo, 0, cell(15, 10), u"176|時計|E6BA|F95E"_s, u"[(d)E6BA]"_s},
        {kDocomo, 0, cell(0, 11), u"拡張1|iアプリ|E70C|F9B1"_s, u"[(d)E70C]"_s},
        {kDocomo, 0, cell(12, 15), u"拡張77|||"_s, {}},
        {kVodafone, 0, cell(0, 0), u"1|男の子|E001|$G!"_s, u"[(v)E001]"_s},
        {kVodafone, 1, cell(0, 0), u"273|ヘッドホン|E30A|$O*"_s, u"[(v)E30A]"_s},
        {kVodafone, 1, {208, 221}, kNothing, {}},
        {kAu, 0, cell(11, 0), u"12|ワイングラス|E4C1|F69A"_s, u"[(a)E4C1]"_s},
        {kAu, 2, cell(0, 8), u"822|キャラクター（かわいく怒る）|EB88|F48D"_s, u"[(a)EB88]"_s},
        {kAu, 2, cell(1, 8), kNothing, {}},
    };
    for (const auto& [page, subPage, point, texts, tag] : cases) {
        QWidget* grid = turnTo(page, subPage);
        send(grid, QEvent::MouseMove, point);
        EXPECT_EQ(information(page), texts);
        EXPECT_EQ(press(grid, point), tag);
    }
}

TEST_F(Palette, AVodafoneEmojiIsFoundByItsWholeNumber)
{
    ZivoriQRCodeUtilities::EmojiTables tables = ZivoriQRCodeUtilities::emojiTables();
    // A row holds number, code, key and title, separated by tabs. The row 191 comes first because
    // it ends in 91, a number that the table lacks.
    tables.vodafonePages = {u"191\tE20B\t$F+\tlater\r\n92\tE102\t$E\"\tpost\r\n93\tE103\t$E#\tmail"_s, {}};
    ZivoriQRCodeUtilities::replaceEmojiTables(tables);
    // Opened again so that the palette under test is created after the tables were replaced.
    open();
    QWidget* grid = turnTo(kVodafone, 0);
    // Column 11, row 5 is 5 * 16 + 11 + 1 = 92.
    send(grid, QEvent::MouseMove, cell(11, 5));
    EXPECT_EQ(information(kVodafone), u"92|post|E102|$E\""_s);
    // This cell is number 91. A search for the bare digits would hit the end of 191 and show the
    // wrong emoji.
    send(grid, QEvent::MouseMove, cell(10, 5));
    EXPECT_EQ(information(kVodafone), kNothing);
}

TEST_F(Palette, ExactlyTheCellsOfEmojiHavePicturesAndNoTextIsClipped)
{
    int emoji = 0;
    for (const Page& page : {kDocomo, kVodafone, kAu}) {
        for (int subPage = 0; subPage < std::ssize(page.grids); ++subPage) {
            QWidget* grid = turnTo(page, subPage);
            const QImage screen = grid->grab().toImage();
            // The grids are 16 cells wide, and their height tells the number of rows. Cells
            // without an emoji are visited too.
            for (int index = 0; index < 16 * (grid->height() / 13); ++index) {
                const QPoint middle = cell(index % 16, index / 16);
                send(grid, QEvent::MouseMove, middle);
                SCOPED_TRACE(information(page).toStdString());
                const QString title = test::textOf(m_palette, page.labels[1]);
                // A title that ends in 空白 belongs to an emoji that is itself a blank, so it has no
                // visible picture but still counts below.
                const bool blank = title.isEmpty() || title.endsWith(u"空白");
                // The cut covers 12 by 12 pixels of the cell: for the first one, 1 to 12 in both
                // directions.
                EXPECT_EQ(isBlank(screen.copy(middle.x() - 5, middle.y() - 5, 12, 12)), blank);
                EXPECT_EQ(isBlank(preview(page)), blank);
                // Checked for each cell, since the label texts change with the emoji.
                ASSERT_THAT(test::layoutFaults(m_palette), testing::IsEmpty());
                emoji += title.isEmpty() ? 0 : 1;
            }
        }
    }
    // The totals of docomo, vodafone and au, so a lost or doubled entry is noticed even if its
    // picture is consistent.
    EXPECT_EQ(emoji, 252 + 471 + 641);
}

TEST_F(Palette, LeavingTheGridClearsWhatTurningThePageDoesNot)
{
    EXPECT_EQ(information(kVodafone), kNothing);
    QWidget* grid = turnTo(kVodafone, 0);
    send(grid, QEvent::MouseMove, cell(0, 0));
    // Turning the page sends no leave event to the labels' source here, so the description of the
    // first emoji stays.
    turnTo(kVodafone, 1);
    EXPECT_NE(information(kVodafone), kNothing);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(grid, &leave);
    EXPECT_EQ(information(kVodafone), kNothing);
    EXPECT_TRUE(preview(kVodafone).isNull());
    // The cell holds an emoji, but once the description is cleared a press without a new move
    // drags nothing.
    EXPECT_EQ(press(grid, cell(0, 0)), QString());
}

TEST_F(Palette, AnInactiveProgramShowsNothingNewAndDragsNothing)
{
    QWidget* grid = turnTo(kDocomo, 0);
    send(grid, QEvent::MouseMove, cell(0, 0));
    // With no active window the program counts as inactive. The labels then keep the first emoji
    // although the pointer moves to the second.
    QApplication::setActiveWindow(nullptr);
    send(grid, QEvent::MouseMove, cell(1, 0));
    EXPECT_EQ(information(kDocomo), u"1|晴れ|E63E|F89F"_s);
    EXPECT_EQ(press(grid, cell(1, 0)), QString());
}

TEST_F(Palette, TheArrowsGoRoundInBothDirections)
{
    test::click(m_palette, "CareerBB2");
    // The steps build on each other from sub-page 0: back to 2, back to 1, forward to 2, forward
    // to 0.
    for (const auto& [arrow, subPage] : {std::pair{"AuEmoPA0", 2}, {"AuEmoPA0", 1}, {"AuEmoPA1", 2}, {"AuEmoPA1", 0}}) {
        test::click(m_palette, arrow);
        EXPECT_EQ(shownPage("AuEmoPP"), subPage);
    }
}

TEST_F(Palette, TheNextPaletteOpensWhereTheLastOneClosed)
{
    test::click(m_palette, "CareerBB2");
    // In the file these become 64, C8, 12C and 19F, between the leading 1 and the page number.
    m_palette->setGeometry(100, 200, 300, 415);
    const QSignalSpy closed(m_palette, &EmoWin::closed);
    m_palette->close();
    EXPECT_EQ(closed.size(), 1);
    // The file is read right after close(), so it must be written by then.
    EXPECT_EQ(m_folder.read(kFile), hex("00000001 00000064 000000C8 0000012C 0000019F 00000002"));

    open();
    EXPECT_EQ(m_palette->geometry(), QRect(100, 200, 300, 415));
    EXPECT_EQ(shownPage("CareerPP"), 2);
}

TEST_F(Palette, ADamagedPositionFileIsIgnoredAsAWhole)
{
    // No file exists yet, so this is the default position.
    const QRect usual = m_palette->geometry();
    // Each entry spoils one thing: the leading number, the length, the page (4, then -1), the
    // width, the height, a size beyond the desktop, and x. Most of them still name page 2, so the
    // check for page 0 shows that no part of a refused file is used.
    for (const char* file : {
             "00000002 00000064 000000C8 0000012C 0000019F 00000002",
             "00000001 00000064 000000C8 0000012C 0000019F 000000",
             "00000001 00000064 000000C8 0000012C 0000019F 00000004",
             "00000001 00000064 000000C8 0000012C 0000019F FFFFFFFF",
             "00000001 00000064 000000C8 00000000 0000019F 00000002",
             "00000001 00000064 000000C8 0000012C 7FFFFFFF 00000002",
             "00000001 00000064 000000C8 00007F2C 00007F9F 00000002",
             "00000001 7FFFFFFF 000000C8 0000012C 0000019F 00000002",
         }) {
        m_folder.write(kFile, hex(file));
        open();
        EXPECT_EQ(m_palette->geometry(), usual) << file;
        EXPECT_EQ(shownPage("CareerPP"), 0) << file;
    }
}

TEST(PalettePosition, IsTakenWhereverTheWindowSystemCanNameItButOnlyAtASizeThatThePaletteCanHave)
{
    constexpr QSize kSmallest(300, 415);
    constexpr QSize kDesktop(1600, 1000);
    // The corner must fit a signed 16-bit number, and the size must lie between the smallest and
    // the desktop's. The far edge is not limited: a corner at y 32767 with height 1000 is
    // accepted.
    const std::pair<QRect, bool> places[] = {
        {{-150, 40, 300, 415}, true},        // partly beyond the left edge
        {{1500, 900, 300, 415}, true},       // partly beyond the desktop's bottom right
        {{-32768, 32767, 1600, 1000}, true}, // both ends of the range, at the largest size
        {{32768, 0, 300, 415}, false},       // beyond what the window system counts
        {{0, -32769, 300, 415}, false},      // below it
        {{0, 0, 299, 415}, false},           // too small
        {{0, 0, 300, 1001}, false},          // too large
    };
    for (const auto& [place, taken] : places) {
        QByteArray file;
        QDataStream stream(&file, QIODevice::WriteOnly);
        // QDataStream writes as many bytes as the type has, big-endian by default, so the casts
        // fix the file at six fields of four bytes.
        stream << qint32(1) << qint32(place.x()) << qint32(place.y()) << qint32(place.width()) << qint32(place.height())
               << qint32(2);
        const std::optional<PalettePosition> read = parsePalettePosition(file, 4, kSmallest, kDesktop);
        EXPECT_EQ(read, taken ? std::optional(PalettePosition{place, 2}) : std::nullopt)
            << testing::PrintToString(place);
    }
}

TEST_F(Palette, APaletteThatWaitsForItsFirstOwnerFollowsAnotherDocumentThatComesToTheFront)
{
    // The fixture's palette is already shown, so a fresh one is needed that has never been
    // visible.
    delete m_palette;
    m_palette = new EmoWin(m_folder.path(kFile));
    const auto documentWindow = [] {
        auto window = std::make_unique<Window>(QSize(200, 100));
        window->setMenus({}, nullptr);
        return window;
    };
    const std::unique_ptr<Window> awaited = documentWindow();
    // The owner is not shown yet, so the palette stays without a native window until it is.
    m_palette->showAbove(awaited.get());
    ASSERT_EQ(m_palette->windowHandle(), nullptr);

    // Before its owner is shown the palette has no native window, and a change of the front window must not need one.
    const std::unique_ptr<Window> other = documentWindow();
    test::activate(other.get());
    awaited->show();
    // The palette may appear only after further events, hence the wait. It must belong to the
    // window it was asked to stand above, not to the one activated in between.
    ASSERT_TRUE(test::waitUntil([&] { return m_palette->isVisible(); }));
    EXPECT_EQ(m_palette->windowHandle()->transientParent(), awaited->windowHandle());
}
