/*
 * Checks how pictures are fitted into an area and turned into custom and toolbar icons. Most tests
 * draw a plainly coloured picture with filled and then measure with areaOf where that colour ended
 * up, so position and scale are checked together.
 */
#include "helpers/Icons.h"
#include "helpers/PictureFitting.h"
#include "platform/CustomIcon.h"
#include "support/Scratch.h"
#include "support/Test.h"

using namespace NivUtil;

namespace {

QImage filled(QSize size, const QColor& colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

/// The bounds of the pixels that have exactly that colour.
QRect areaOf(const QImage& picture, const QColor& colour)
{
    // A null rectangle united with a pixel gives that pixel, so the bounds grow from nothing and
    // stay null if the colour does not occur.
    QRect area;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) == colour)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace

TEST(PictureFitting, ShrinksFreelyButEnlargesOnlyByWholeFactors)
{
    const QSize area(128, 128);
    // 128 / 21 allows a whole factor of 6, which gives 126 and leaves a margin of 1 on each side.
    EXPECT_EQ(CalcCenterPosition({21, 21}, area), QRectF(1, 1, 126, 126));
    // Shrinking may use any factor: 300 becomes 128 and 150 becomes 64, so the top margin is (128
    // - 64) / 2 = 32.
    EXPECT_EQ(CalcCenterPosition({300, 150}, area), QRectF(0, 32, 128, 64));
    EXPECT_EQ(CalcCenterPosition({10, 256}, area), QRectF(61.5, 0, 5, 128));
    EXPECT_EQ(CalcCenterPosition({64, 32}, area), QRectF(0, 32, 128, 64));
    // Without enlarging, the margin is (128 - 21) / 2 = 53.5; the drawing below has to put that at
    // pixel 53.
    EXPECT_EQ(CalcCenterPosition({21, 21}, area, Enlarging::Never), QRectF(53.5, 53.5, 21, 21));
}

TEST(PictureFitting, DrawsAtWholePixelsAndNothingForNoPicture)
{
    QImage canvas = filled({128, 128}, Qt::white);
    DrawCenter(filled({21, 21}, Qt::red), canvas, Enlarging::Never);
    EXPECT_EQ(areaOf(canvas, Qt::red), QRect(53, 53, 21, 21));

    // A null picture still lets the background be filled; the masked drawing after it must then
    // leave the blue canvas alone.
    DrawCenter({}, canvas, Qt::blue);
    DrawCenterPicFillMask({}, canvas);
    EXPECT_EQ(canvas, filled({128, 128}, Qt::blue));
}

TEST(Icons, ANearlySquarePictureFillsTheCustomIconAndAnyOtherIsCentred)
{
    const test::ScratchFolder folder;
    const QString path = folder.write(u"document"_s, "content"_ba);
    // A null picture must not give the file an icon.
    AddIconPicture(path, {});
    EXPECT_TRUE(platform::customIcon(path).isNull());

    // At 109 to 100 the picture is stretched over the whole icon. One pixel more, as in the next
    // case, and it keeps its size, with margins of (128 - 100) / 2 = 14 and (128 - 110) / 2 = 9.
    AddIconPicture(path, filled({100, 109}, Qt::red));
    EXPECT_EQ(areaOf(platform::customIcon(path), Qt::red), QRect(0, 0, 128, 128));

    AddIconPicture(path, filled({100, 110}, Qt::red));
    const QImage icon = platform::customIcon(path);
    EXPECT_EQ(areaOf(icon, Qt::red), QRect(14, 9, 100, 110));
    EXPECT_EQ(qAlpha(icon.pixel(13, 64)), 0);
}

TEST(Icons, AToolbarIconIsItsPictureAndMaskEachStretchedToTheSize)
{
    // The black half of the mask lets the picture through. Stretched from 2 to 32 pixels, it
    // covers columns 16 to 31.
    QImage mask = filled({2, 1}, Qt::white);
    mask.setPixelColor(1, 0, Qt::black);
    const QImage icon = GetToolbarIconNiv(filled({64, 48}, Qt::red), mask, 32, 32);
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(areaOf(icon, Qt::red), QRect(16, 0, 16, 32));
    EXPECT_EQ(GetToolbarIconNiv(QImage(), mask, 32, 32), filled({32, 32}, Qt::white));
}

TEST(Icons, AToolbarIconComesFromTheMemberThatSuitsItsSize)
{
    QIcon icon(QPixmap::fromImage(filled({16, 16}, Qt::red)));
    EXPECT_EQ(areaOf(GetToolbarIconNiv(icon, 32, 32), Qt::red), QRect(0, 0, 32, 32));
    // With 16 and 128 to choose from, 32 is made by shrinking the larger member, not by enlarging
    // the smaller one.
    icon.addPixmap(QPixmap::fromImage(filled({128, 128}, Qt::blue)));
    EXPECT_EQ(areaOf(GetToolbarIconNiv(icon, 32, 32), Qt::blue), QRect(0, 0, 32, 32));
}

TEST(Icons, TheBundleHasAnIconForEveryPairOfCodesThatIsAskedFor)
{
    // Each entry is two codes of four characters; the space in the last entry belongs to its first
    // code.
    for (const QString& codes :
         u"APPLGLWL,APPLSCMR,APPLttxt,APPLadrb,APPLemal,APPLprvw,gurlmacs,favrmacs,hdskmacs,RTF ttxt"_s.split(u',')) {
        const QImage icon = GetToolbarIconNiv(codes.first(4), codes.last(4), 32, 32);
        EXPECT_EQ(icon.size(), QSize(32, 32)) << codes.toStdString();
        EXPECT_TRUE(icon.hasAlphaChannel()) << codes.toStdString();
    }
    EXPECT_TRUE(GetToolbarIconNiv(u"APPL"_s, u"none"_s, 32, 32).isNull());
}
