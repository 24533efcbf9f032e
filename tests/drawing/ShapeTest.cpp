/*
 * Composes drawings of a single shape and checks their pixels, along with the hit tests for bounds
 * and corners. Most cases build a shape with shapeOf, render it on a plain green ground with
 * composed, and then either compare single pixels or measure with inkOf how far the drawing
 * reaches.
 */
#include "drawing/model/Drawing.h"
#include "support/Test.h"

using namespace drawing;
using enum ShapeKind;

namespace {

// No shape here is painted in this colour, as inkOf would take such pixels for background.
const QColor kBack(0, 255, 0);

Katachi shapeOf(ShapeKind kind)
{
    return {.syurui = kindName(kind), .ichi = {10, 10, 40, 30}, .sen_iro = Qt::red, .nuri_iro = Qt::blue};
}

// `selected` counts from 1; 0 draws the shape without handles.
QImage composed(const Katachi& shape, int selected = 0)
{
    return Drawing{.size = {100, 120}, .Haikei_iro = kBack, .obj = {shape}}.compose(selected);
}

/// The smallest rectangle around all that differs from the background.
QRect inkOf(const QImage& picture)
{
    // Starts as a null rectangle, which a union ignores. If nothing was drawn, the result
    // therefore equals QRect().
    QRect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) != kBack)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

MATCHER_P3(IsNear, red, green, blue, "")
{
    // Blending may round either way, so each channel may be off by one.
    return qAbs(arg.red() - red) <= 1 && qAbs(arg.green() - green) <= 1 && qAbs(arg.blue() - blue) <= 1;
}

} // namespace

TEST(Shape, EdgesBelongNeitherToTheShapeNorToItsHandles)
{
    const basyo bounds{100, 100, 80, 50};
    EXPECT_TRUE(bounds.Find(101, 101) && bounds.Find(179, 149));
    EXPECT_FALSE(bounds.Find(100, 120) || bounds.Find(180, 120) || bounds.Find(120, 100) || bounds.Find(120, 150));
    // With a width of -20 the right edge is at 80, and no x is both above 100 and below 80, so
    // even 90 is not found.
    EXPECT_FALSE((basyo{100, 100, -20, 50}.Find(90, 120)));

    // A handle lies diagonally outside its corner: (97, 97) belongs to the corner at (100, 100),
    // while (95, 97) is too far out and (100, 97) is on the edge.
    const std::pair<QPoint, Kado> cases[] = {
        {{97, 97}, Kado::TopLeft},       {{97, 152}, Kado::BottomLeft}, {{182, 97}, Kado::TopRight},
        {{184, 154}, Kado::BottomRight}, {{95, 97}, Kado::None},        {{100, 97}, Kado::None},
    };
    for (const auto& [point, corner] : cases)
        EXPECT_EQ(bounds.FindKado(point.x(), point.y()), corner) << point.x() << ", " << point.y();
}

TEST(Shape, TheLineLiesInsideTheBoundsAndTheHandlesOutside)
{
    Katachi shape = shapeOf(Rectangle);
    shape.sen_futosa = 3;
    const QImage filled = composed(shape);
    EXPECT_EQ(inkOf(filled), QRect(10, 10, 40, 30));
    // A line of 3 pixels covers columns 10 to 12, and the fill begins at 13.
    EXPECT_EQ(filled.pixelColor(12, 20), QColor(Qt::red));
    EXPECT_EQ(filled.pixelColor(13, 20), QColor(Qt::blue));
    // The handles reach 5 pixels beyond each side, so 40 × 30 becomes 50 × 40.
    EXPECT_EQ(inkOf(composed(shape, 1)), QRect(5, 5, 50, 40));

    shape.toumei = true;
    EXPECT_EQ(composed(shape).pixelColor(13, 20), kBack);
    shape.sen_futosa = 0;
    EXPECT_EQ(inkOf(composed(shape)), QRect());

    const QImage oval = composed(shapeOf(Ellipse));
    EXPECT_EQ(inkOf(oval), QRect(10, 10, 40, 30));
    EXPECT_EQ(oval.pixelColor(11, 11), kBack);
    EXPECT_EQ(oval.pixelColor(30, 25), QColor(Qt::blue));
}

TEST(Shape, ATranslucentLineDoesNotShowTheFillBeneathIt)
{
    Katachi shape = shapeOf(Rectangle);
    shape.sen_futosa = 6;
    shape.msk = 40;
    // At 40 percent translucency, 60 percent of red is 153 and 40 percent of the green ground is
    // 102. Any blue would mean that the fill lies under the line.
    EXPECT_THAT(composed(shape).pixelColor(14, 20), IsNear(153, 102, 0));
    EXPECT_THAT(composed(shape).pixelColor(30, 25), IsNear(0, 102, 153));
}

TEST(Shape, ImagesGrowInSharpBlocksAndOnlyPureWhiteIsKeyedOut)
{
    Katachi shape = shapeOf(Image);
    shape.pic = QImage(2, 1, QImage::Format_RGB32);
    shape.pic.setPixelColor(0, 0, Qt::white);
    shape.pic.setPixelColor(1, 0, {255, 255, 254});
    // Two pixels stretched over 40 columns take 20 each: 10 to 29 and 30 to 49. Smooth scaling
    // would mix them at the border.
    EXPECT_EQ(composed(shape).pixelColor(29, 20), QColor(Qt::white));
    EXPECT_EQ(composed(shape).pixelColor(30, 20), QColor(255, 255, 254));

    shape.toumei = true;
    EXPECT_EQ(inkOf(composed(shape)), QRect(30, 10, 20, 30));
    shape.msk = 50;
    EXPECT_THAT(composed(shape).pixelColor(30, 20), IsNear(128, 255, 127));
}

TEST(Shape, OnlyOpaqueTextWithoutABoxRunsOverItsBounds)
{
    Katachi shape = shapeOf(Text);
    shape.name = u"あいうえおかきくけこ\rさ"_s;
    EXPECT_EQ(inkOf(composed(shape)), QRect(10, 10, 40, 30));

    shape.toumei = true;
    const QRect ink = inkOf(composed(shape));
    // Three characters fit on a line, so the first ten take four lines, and the carriage return
    // puts the last one on a fifth.
    EXPECT_GT(ink.bottom(), 80) << "five lines";
    EXPECT_LT(ink.right(), 50);
    EXPECT_TRUE(shape.extent().contains(ink));

    shape.msk = 1;
    // Translucent text is cut off at its bounds, unlike the opaque text above.
    EXPECT_TRUE(QRect(10, 10, 40, 30).contains(inkOf(composed(shape))));
    shape.ChangeStrObjHeight();
    // Once the height is fitted to the text, nothing is cut off and the ink is the same as that of
    // the opaque text.
    EXPECT_EQ(inkOf(composed(shape)), ink);
}

TEST(Shape, EmptyBoundsAndUnknownKindsDrawNothing)
{
    for (const ShapeKind kind : {Rectangle, Ellipse, Text}) {
        Katachi shape = shapeOf(kind);
        shape.name = u"abc"_s;
        shape.toumei = true;
        shape.ichi = {60, 60, -20, 30};
        EXPECT_EQ(inkOf(composed(shape)), QRect());
    }
    // An image shape without a picture leaves the ground untouched.
    EXPECT_EQ(inkOf(composed(shapeOf(Image))), QRect());
    EXPECT_EQ(inkOf(composed({.syurui = u"星"_s, .ichi = {10, 10, 40, 30}})), QRect());
}
