/*
 * Compares decodePicture with Qt's own JPEG reader pixel by pixel, on pictures that ImageMagick
 * generates. It covers the kinds of coding and colour, the turns that an Exif header can ask for,
 * and the callback through which a caller follows or stops a decode. That callback gets the part
 * done and returns whether to go on. The tests count its calls to prove both that it is asked
 * often and that a refusal is final.
 */
#include "platform/Picture.h"
#include "platform/PictureCodec.h"
#include "support/Peers.h"
#include "support/Test.h"

#include <QBuffer>
#include <QImageReader>

using namespace platform;

namespace {

QByteArray jpegOf(const QStringList& arguments)
{
    // The fixed seed comes before the other arguments, so that the random plasma is the same in
    // each run.
    return test::writtenByImageMagick(QStringList{u"-seed"_s, u"7"_s} << arguments, u"jpg"_s);
}

/// A picture as Qt's own reader decodes it, turned as its header says.
QImage asQtReads(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "jpeg");
    // Qt's reader ignores the orientation unless told otherwise, and the turned pictures below
    // would then not match.
    reader.setAutoTransform(true);
    return flattened(reader.read());
}

/// The JPEG with an Exif segment that says how the picture is turned, as cameras write it.
QByteArray turned(const QByteArray& jpeg, int orientation)
{
    // The fields are big-endian and hold a single entry, the orientation, as a 16-bit value whose
    // low byte is the argument.
    const QByteArray exif = "Exif"_ba + test::hex("0000 4d4d002a 00000008 0001 0112 0003 00000001") + char(0)
                            + char(orientation) + test::hex("0000 00000000");
    // The segment goes right after the two bytes of the start marker. Its length counts the two
    // length bytes too: 32 bytes of Exif give 34, which fits in the low byte while the high one
    // stays 0.
    return jpeg.first(2) + test::hex("ffe1") + char(0) + char(exif.size() + 2) + exif + jpeg.sliced(2);
}

/// A progressive colour picture, which the decoder passes over in many scans.
QByteArray progressiveJpeg(int side)
{
    const QString size = u"%1x%1"_s.arg(side);
    return jpegOf({u"-size"_s, size, u"plasma:"_s, u"-interlace"_s, u"JPEG"_s});
}

} // namespace

TEST(JpegDecoding, EveryKindOfJpegIsDecodedAsQtsReaderDecodesIt)
{
    // Neither side is a multiple of 8, so the blocks at the right and lower edges are only partly
    // used. The sides also differ, which makes a quarter turn visible in the size.
    const QStringList plasma{u"-size"_s, u"61x37"_s, u"plasma:"_s};
    const struct {
        const char* kind;
        QStringList arguments;
    } kinds[] = {
        {"baseline", plasma},
        {"progressive", plasma + QStringList{u"-interlace"_s, u"JPEG"_s}},
        {"full chroma", plasma + QStringList{u"-sampling-factor"_s, u"1x1"_s}},
        {"grey", plasma + QStringList{u"-colorspace"_s, u"Gray"_s}},
        {"CMYK", plasma + QStringList{u"-colorspace"_s, u"CMYK"_s}},
    };
    for (const auto& [kind, arguments] : kinds) {
        const QByteArray bytes = jpegOf(arguments);
        ASSERT_FALSE(bytes.isEmpty()) << kind;
        const QImage expected = asQtReads(bytes);
        ASSERT_FALSE(expected.isNull()) << kind;
        EXPECT_EQ(decodePicture(bytes).valueOr({}), expected) << kind;
    }
    const QByteArray upright = jpegOf(plasma);
    // Orientation 1 means upright and is left out. From 5 on the sides are swapped, so 61 × 37
    // becomes 37 × 61.
    for (int orientation = 2; orientation <= 8; ++orientation) {
        const QByteArray bytes = turned(upright, orientation);
        const QImage expected = asQtReads(bytes);
        ASSERT_EQ(expected.size(), orientation < 5 ? QSize(61, 37) : QSize(37, 61)) << orientation;
        EXPECT_EQ(decodePicture(bytes).valueOr({}), expected) << orientation;
    }
}

TEST(JpegDecoding, AStoppedDecodeEndsAtOnceAndTheNextOneIsWhole)
{
    const QByteArray bytes = progressiveJpeg(1200);
    ASSERT_FALSE(bytes.isEmpty());
    int wholeCalls = 0;
    double lastDone = 0;
    const Result<QImage> whole = decodePicture(bytes, [&](double done) {
        ++wholeCalls;
        // The part done may stay the same between two calls but must not go back.
        EXPECT_GE(done, lastDone);
        lastDone = done;
        return true;
    });
    ASSERT_TRUE(whole);
    EXPECT_EQ(*whole, asQtReads(bytes));
    EXPECT_GT(lastDone, 0.9);

    int calls = 0;
    double stoppedAt = 0;
    const Result<QImage> stopped = decodePicture(bytes, [&](double done) {
        stoppedAt = done;
        // The first four calls return true and the fifth returns false, so a sixth call would mean
        // that the decoder went on.
        return ++calls < 5;
    });
    EXPECT_EQ(stopped.reason(), kStoppedDecode);
    EXPECT_EQ(calls, 5) << "asked again after it said to stop";
    EXPECT_LT(stoppedAt, 0.1);
    EXPECT_GT(wholeCalls, 100 * calls) << "the watch is not asked often enough to stop the decode early";

    // Decodes the same bytes once more, to show that the stopped run left nothing behind that
    // changes a later result.
    EXPECT_EQ(decodePicture(bytes).valueOr({}), *whole);
}

TEST(JpegDecoding, QtsOtherReadersStopAtTheirNextRead)
{
    const QByteArray png = test::writtenByImageMagick({u"-size"_s, u"300x300"_s, u"plasma:"_s}, u"png"_s);
    ASSERT_FALSE(png.isEmpty());
    int wholeCalls = 0;
    // The count is above 0 from the first call, so this callback lets the decode run to its end.
    EXPECT_TRUE(decodePicture(png, [&wholeCalls](double) { return ++wholeCalls > 0; }));
    int calls = 0;
    EXPECT_EQ(decodePicture(png, [&calls](double) { return ++calls < 3; }).reason(), kStoppedDecode);
    EXPECT_EQ(calls, 3) << "read on after it said to stop";
    // The whole decode must ask more than six times; otherwise stopping at the third call would
    // prove little.
    EXPECT_GT(wholeCalls, 2 * calls);
}
