/*
 * Checks what the toolbar and its picture helpers paint by reading pixels back. The fixture's
 * icons are plain red, so a test finds an icon by that colour and tells its state by a darker or
 * paler shade. `boundsOf` turns the pixels of a colour into one rectangle, which lets tests
 * compare places instead of whole images. The `Pictures` tests call `ZtPictureExt` and a button
 * directly, without a bar.
 */
#include "ToolbarFixture.h"
#include "toolbar/MainToolbar.h"
#include "toolbar/ZtPictureExt.h"

#include <QPainter>
#include <QTest>

namespace {

using Drawing = ToolbarFixture;

QRect boundsOf(const QImage& picture, const std::function<bool(QColor)>& wanted)
{
    // Starts as the null rectangle, which adds nothing to a union. It is also the result when no
    // pixel matches, and tests compare with it to show that a colour is absent.
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (wanted(picture.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QRect boundsOf(const QImage& picture, const QColor& color)
{
    return boundsOf(picture, [&color](const QColor& pixel) { return pixel == color; });
}

} // namespace

TEST_F(Drawing, TheIconHasItsPlaceInEveryMode)
{
    add(u"A"_s);
    // One place for each mode from 0 to 4. The last is null, as that mode paints no icon.
    const QRect places[] = {{21, 4, 32, 32}, {17, 2, 32, 32}, {17, 7, 16, 16}, {17, 7, 16, 16}, {}};
    for (int mode = 0; mode < 5; ++mode) {
        bar.setMode(ToolbarMode(mode));
        EXPECT_EQ(boundsOf(picture(), Qt::red), places[mode]) << mode;
    }
}

TEST_F(Drawing, ButtonsShowThatTheyAreHeldDisabledOrStuck)
{
    add(u"*A"_s);
    bar.HasBackColor = true;
    press(middleOf(0));
    EXPECT_EQ(picture().pixelColor(30, 20), QColor(136, 0, 0));
    release(middleOf(0));
    EXPECT_EQ(picture().pixelColor(30, 20), QColor(Qt::red));
    // This pixel lies left of the icon, on the button's ground, which stays grey after the release
    // because the button is now stuck.
    EXPECT_EQ(picture().pixelColor(15, 20), QColor(0xC0C0C0));

    toolbar::pressOnly(bar, {});
    bar.Item(0)->setEnabled(false);
    press(middleOf(0));
    // Paler, not darker: a disabled button does not react to being held.
    EXPECT_EQ(picture().pixelColor(30, 20), QColor(255, 192, 192));
}

TEST_F(Drawing, TheKeyboardsMarkStandsOutOnAPlainAndOnAPressedButton)
{
    add(u"*A B"_s);
    bar.HasBackColor = true;
    toolbar::pressOnly(bar, u"A");
    ASSERT_TRUE(bar.hasFocus());
    const QColor highlight = bar.palette().color(QPalette::Highlight);
    // The mark starts on A, the pressed button, and the key at the end of the pass moves it to B,
    // the plain one.
    for (const int stop : {0, 1}) {
        // The button's left edge in the bar; the mark is looked for one pixel inside it.
        const int edge = bar.Options.OffsetFromSides + bar.ItemX(stop);
        EXPECT_EQ(picture().pixelColor(edge + 1, middleOf(stop).y()), highlight) << stop;
        QTest::keyClick(&bar, Qt::Key_Right);
    }
}

TEST_F(Drawing, ACtrlDraggedButtonCoversNoNeighbourAndFramesNoSpace)
{
    add(u"A B ~ C"_s);
    press(middleOf(0), Qt::ControlModifier);
    moveTo(middleOf(1) + QPoint(10, 0), Qt::ControlModifier);
    ASSERT_EQ(row(), u"B A ~ C"_s);

    // Red icons, dark red while pressed; the mouse is right of the middle of the place that the item has taken.
    const QImage shown = picture();
    EXPECT_NEAR(boundsOf(shown, QColor(136, 0, 0)).center().x(), middleOf(1).x(), 1);
    // B and C have icons of equal size, so the middle of the rectangle around both is halfway
    // between their own middles. If A covered part of either, it would shift.
    EXPECT_NEAR(boundsOf(shown, Qt::red).center().x(), (middleOf(0).x() + middleOf(3).x()) / 2.0, 1) << "B and C";
    // The grey of the outline that spaces once had.
    EXPECT_EQ(boundsOf(shown, QColor(0x777777)), QRect());
    release(middleOf(1));
}

TEST_F(Drawing, APressedButtonThatDoesNotFitMarksTheChevronAndItsRow)
{
    add(u"_ *A *B"_s);
    // The wide space leaves room for A but not for B, which moves into the chevron's menu.
    bar.Item(0)->setWidth(320);
    bar.HasBackColor = true;
    const QPoint besideChevron = bar.chevronRect().topLeft() - QPoint(1, 0);
    // Opens the chevron's menu and gives its rows as text, with an empty choice.
    const auto rows = [this] { return chooseInMenu([this] { click(bar.chevronRect().center()); }, {}); };

    toolbar::pressOnly(bar, u"A");
    EXPECT_EQ(picture().pixelColor(besideChevron), QColor(Qt::white));
    EXPECT_EQ(rows(), u"B"_s);

    toolbar::pressOnly(bar, u"B");
    EXPECT_EQ(picture().pixelColor(besideChevron), QColor(0xC0C0C0));
    // B is out of sight, so its pressed state shows in the grey beside the chevron and in the tick
    // on its row.
    EXPECT_EQ(rows(), u"✓B"_s);
    EXPECT_EQ(picture().pixelColor(bar.width() - 1, 5), QColor(0x787878));
}

TEST_F(Drawing, ASkinKeepsItsEndsAndStretchesItsMiddleOrIsTiled)
{
    bar.Skin = plainPicture(40, 1, Qt::blue);
    // One green column at 20 leaves 20 blue ones to its left and 19 to its right. Stretched to a
    // bar 400 wide, the ends keep their widths and green fills 400 - 20 - 19 = 361 columns from x
    // 20.
    bar.Skin.setPixelColor(20, 0, Qt::green);
    EXPECT_EQ(boundsOf(picture(), Qt::green), QRect(20, 0, 361, 55));
    EXPECT_EQ(boundsOf(picture(), QColor(0x888888)), QRect(0, 55, 400, 1));

    bar.TileSkin = true;
    // Tiles are 40 wide, so the second one has its green column at 40 + 20 = 60, and 61 is blue
    // again.
    EXPECT_EQ(picture().pixelColor(60, 30), QColor(Qt::green));
    EXPECT_EQ(picture().pixelColor(61, 30), QColor(Qt::blue));
}

TEST_F(Drawing, CaptionsStandOutOnEverySkinAndFollowAChangeOfPalette)
{
    add(u"HHHHH *HHHHH"_s);
    // Leaves the second button stuck, so that the loop sees a caption on a plain and on a pressed
    // ground.
    click(middleOf(1));
    using enum toolbar::Skin;
    for (const toolbar::Skin skin : {None, White, Grid, Aqua}) {
        toolbar::SetToolbarSkin(bar, skin);
        for (const QRgb ground : {0xEFEFEFU, 0x303030U}) {
            window.setPalette(QPalette(QColor(ground)));
            for (const int item : {0, 1}) {
                const QImage caption = picture().copy(middleOf(item).x() - 15, 40, 30, 13);
                // The top left pixel of the cut-out is taken as the ground. A caption passes if
                // some pixel differs from it by more than 110 of the 255 steps of lightness.
                const int behind = caption.pixelColor(0, 0).lightness();
                const auto standsOut = [behind](const QColor& pixel) { return qAbs(pixel.lightness() - behind) > 110; };
                EXPECT_FALSE(boundsOf(caption, standsOut).isEmpty()) << int(skin) << ' ' << ground << ' ' << item;
            }
        }
    }
}

TEST(Pictures, TheMaskIsTheRightHalfAndAnOddLastColumnIsDropped)
{
    // Half of 5 is 2: columns 0 and 1 are the picture, 2 and 3 its mask, and 4 is dropped. Black
    // in the mask keeps a pixel and white makes it transparent, so the red at 0 stays and the one
    // at 1 vanishes.
    QImage both = plainPicture(5, 1, Qt::red);
    both.setPixelColor(2, 0, Qt::black);
    both.setPixelColor(3, 0, Qt::white);
    both.setPixelColor(4, 0, Qt::black);
    const QImage picture = ZtPictureExt::CompositePictureAndMaskImage(both);
    ASSERT_EQ(picture.size(), QSize(2, 1));
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(1, 0).alpha(), 0);
    EXPECT_EQ(ZtPictureExt::Ghost(picture).pixelColor(1, 0).alpha(), 0);
    EXPECT_TRUE(ZtPictureExt::CompositePictureAndMaskImage({}).isNull());
}

TEST(Pictures, ResizingKeepsTheAspectAndNeverEnlarges)
{
    // The longer side decides: 32 by 24 is halved to 16 by 12. 10 by 12 already fits into 16 by 16
    // and stays as it is.
    const std::pair<QSize, QSize> cases[] = {{{32, 24}, {16, 12}}, {{24, 32}, {12, 16}}, {{10, 12}, {10, 12}}};
    for (const auto& [from, to] : cases)
        EXPECT_EQ(ZtPictureExt::ResizeTo(plainPicture(from.width(), from.height(), Qt::red), 16, 16).size(), to);
}

TEST(Pictures, AButtonWithoutAPictureShowsABlackPlaceholder)
{
    const QImage icon = ZtToolBarButton(u"A"_s).Icon(false);
    // Measured without the device pixel ratio, as the image may hold more pixels than 32 by 32 on
    // a dense screen.
    EXPECT_EQ(icon.deviceIndependentSize().toSize(), QSize(32, 32));
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
    EXPECT_GT(icon.pixelColor(icon.rect().center()).alpha(), 0);
    EXPECT_EQ(icon.pixelColor(icon.rect().center()).lightness(), 0);
}

TEST(Pictures, CentredTextBreaksAtTheBlankBeforeAWordThatDoesNotFit)
{
    QImage drawn = plainPicture(100, 60, Qt::white);
    QImage expected = drawn.copy();
    QPainter painter(&expected);
    const QFontMetrics metrics = painter.fontMetrics();
    // Exactly as wide as the first two words, so the first line starts at x 10 and "three" has to
    // wrap. The second line is indented by half of the width it leaves free.
    const int width = metrics.horizontalAdvance(u"one two"_s);
    painter.drawText(10, 20, u"one two"_s);
    painter.drawText(10 + (width - metrics.horizontalAdvance(u"three"_s)) / 2, 20 + metrics.height(), u"three"_s);

    QPainter drawing(&drawn);
    ZtPictureExt::DrawCenteredString(drawing, u"one two three"_s, 10, 20, width);
    EXPECT_EQ(drawn, expected);
}
