/*
 * Pins down the binary layouts of drawings and settings against bytes written by hand, so that a
 * change which breaks existing files shows up even if writing and reading still agree. kTwoShapes
 * and twoShapes() are the same drawing as bytes and as a value, and patched() derives damaged or
 * unusual files from the bytes. The other tests cover the settings file and the emptying of the
 * work folder.
 */
#include "drawing/model/DrawingFormat.h"

#include "drawing/model/DrawPrefClass.h"
#include "drawing/model/WorkFolder.h"
#include "helpers/AutomaticWrites.h"
#include "support/Scratch.h"
#include "support/Test.h"

using namespace drawing;
using test::hex;

namespace {

// Numbers are big-endian, and strings are UTF-8 after their length in bytes. Tests patch this at
// fixed offsets, so a change in length before one of them shifts what they hit: 4 is the width, 12
// the first output setting, 35 the shape count, 55 the length of the first kind name and 70 the
// first msk.
const QByteArray kTwoShapes = hex(
    // version, 300 × 200, colour count 7, PNG, Q90, zoom 1.5, background, two shapes
    "00000010 0000012C 000000C8 00000007 00000002 00000001 3FF8000000000000 010203 00000002"
    // a text at (-1, 2), 3 × 4: line 5, no fill, 40 %, two colours, "あ", "Osaka", bold, no picture
    "FFFFFFFF 00000002 00000003 00000004 00000006 E69687E5AD97 00000005 01 4044000000000000 0A0B0C 0D0E0F"
    "00000003 E38182 00000005 4F73616B61 01 00 00000000 00000000"
    // an image at (5, 6), 7 × 8: no name, font "F", italic, a picture of 2 × 1
    "00000005 00000006 00000007 00000008 00000006 E794BBE5838F 00000001 00 0000000000000000 000000 FFFFFF"
    "00000000 00000001 46 00 01 00000002 00000001 112233 445566");

Drawing twoShapes()
{
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixelColor(0, 0, {0x11, 0x22, 0x33});
    picture.setPixelColor(1, 0, {0x44, 0x55, 0x66});
    return {
        .size = {300, 200},
        .output = {.mExpZoom = 1.5, .mExpType = 2, .mExpMode = 7, .mExpQuality = 1},
        .Haikei_iro = {1, 2, 3},
        .obj = {{.syurui = u"文字"_s,
                 .ichi = {-1, 2, 3, 4},
                 .name = u"あ"_s,
                 .sen_iro = {10, 11, 12},
                 .nuri_iro = {13, 14, 15},
                 .sen_futosa = 5,
                 .toumei = true,
                 .moji_bold = true,
                 .msk = 40},
                {.syurui = u"画像"_s, .ichi = {5, 6, 7, 8}, .pic = picture, .moji_font = u"F"_s, .moji_italic = true}},
    };
}

// Overwrites as many bytes as the digits give, so the length and all later offsets stay as they
// are.
QByteArray patched(int offset, const char* digits)
{
    return QByteArray(kTwoShapes).replace(offset, hex(digits).size(), hex(digits));
}

} // namespace

TEST(DrawingFormat, FilesMatchThoseWrittenByHand)
{
    EXPECT_EQ(serializeDrawing({}),
              hex("00000010 000000F0 00000126 00000000 00000000 00000002 3FF0000000000000 FFFFFF 00000000"));
    EXPECT_EQ(serializeDrawing(twoShapes()), kTwoShapes);
    EXPECT_TRUE(parseDrawing(kTwoShapes).valueOr({}) == twoShapes());
    EXPECT_TRUE(parseDrawing(patched(0, "00000011")).valueOr({}) == twoShapes()) << "another version";
}

TEST(DrawingFormat, TextSizesFollowTheRecordsOnlyWhenOneIsNeeded)
{
    // The sizes form a list at the end with four bytes per shape, here 24 and the usual 12. With
    // usual sizes throughout it is left out, and the file ends as in kTwoShapes.
    Drawing larger = twoShapes();
    larger.obj[0].moji_size = 24;
    const QByteArray bytes = kTwoShapes + hex("00000018 0000000C");
    EXPECT_EQ(serializeDrawing(larger), bytes);
    EXPECT_TRUE(parseDrawing(bytes).valueOr({}) == larger);

    // A list that is too short, zero or far too large is ignored as a whole, and the drawing is
    // still accepted with usual sizes.
    for (const char* noSizes : {"00000018", "00000000 00000000", "7FFFFFFF 0000000C"})
        EXPECT_TRUE(parseDrawing(kTwoShapes + hex(noSizes)).valueOr({}) == twoShapes()) << noSizes;
}

TEST(DrawingFormat, ADamagedFileIsRefusedWhole)
{
    for (qsizetype length = 0; length < kTwoShapes.size(); ++length)
        EXPECT_FALSE(parseDrawing(kTwoShapes.first(length))) << length;

    // In order: no width, a huge height, a negative and a huge shape count, a kind name longer
    // than the file, and an msk that is not a number.
    const std::pair<int, const char*> impossible[] = {
        {4, "00000000"}, {8, "7FFFFFFF"}, {35, "FFFFFFFF"}, {35, "7FFFFFFF"}, {55, "7FFFFFFF"}, {70, "7FF8"},
    };
    for (const auto& [offset, digits] : impossible)
        EXPECT_FALSE(parseDrawing(patched(offset, digits))) << offset;
}

TEST(DrawingFormat, SettingsThatNoControlOffersBecomeUsualOnes)
{
    // Twenty bytes from offset 12 replace the colour count, the type, the quality and the zoom at
    // once. Unlike the values above, these do not make the file unreadable.
    const Result<Drawing> parsed = parseDrawing(patched(12, "00000009 FFFFFFFF 0000000A 7FF8000000000000"));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->output, OutputSettings());
}

TEST(DrawPref, TheFileMatchesOneWrittenByHandAndHalfOfOneChangesNothing)
{
    const test::ScratchFolder folder;
    const QByteArray bytes = hex("00000010 0000012C 000000C8 00000002 00000003 00000004 4062C00000000000"
                                 "00000001 61 00000001 62 00000001 63");
    const DrawPrefClass settings{u"a"_s, u"b"_s, u"c"_s, 300, 200, 150, 2, 3, 4};
    settings.Write(folder.path(u"whole"_s));
    EXPECT_EQ(folder.read(u"whole"_s), bytes);

    DrawPrefClass read;
    // The cut falls in the last string, so all fields before it could be read, and still none may
    // be taken over.
    read.Read(folder.write(u"cut"_s, bytes.chopped(1)));
    EXPECT_EQ(read, DrawPrefClass());
    EXPECT_EQ(read.mPrevToAddress, QString());
    read.Read(folder.path(u"whole"_s));
    EXPECT_EQ(read, settings);
}

TEST(DrawPref, AFileThatCannotBeWrittenIsTold)
{
    const test::ScratchFolder folder;
    QStringList told;
    NivUtil::setAutomaticWriteReporter([&](const QString& path, const QString&) { told << path; });
    // A regular file stands where the folder would have to be, so the path cannot be created.
    const QString blocked = folder.write(u"in the way"_s, {}) + u"/settings"_s;
    DrawPrefClass().Write(blocked);
    EXPECT_EQ(told, QStringList{blocked});
}

TEST(WorkFolder, EmptyingFollowsNoLinks)
{
    const test::ScratchFolder precious;
    const test::ScratchFolder work;
    precious.write(u"keep"_s, "x");
    work.write(u".hidden"_s, "x");
    test::putFile(work.path(u"inner/file"_s), "x");
    for (const QString& name : {u"link"_s, u"inner/link"_s})
        ASSERT_TRUE(QFile::link(precious.path(), work.path(name)));
    // The target does not exist, so a test for existence that follows links would miss this entry
    // and leave it behind.
    ASSERT_TRUE(QFile::link(precious.path(u"gone"_s), work.path(u"broken"_s)));

    // Given a link as the folder itself, the function must not empty what it points to; a missing
    // folder is no error.
    emptyFolder(work.path(u"link"_s));
    emptyFolder(work.path(u"missing"_s));
    emptyFolder(work.path());
    EXPECT_EQ(work.names(), QStringList());
    EXPECT_EQ(precious.names(), QStringList{u"keep"_s});
}
