/*
 * Checks the plug-in's methods for string encodings, fonts, pictures and floats in memory blocks.
 * Each function is bound by its declaration and called directly with objects the test owns;
 * returned strings and pictures are freed by the test. Null objects and values out of range must
 * give a neutral result.
 */
#include "plugin/Loaded.h"

using namespace test;

TEST(HostFacilities, AnEncodingNumberIsSetInPlaceAndHeldWithinThirtyTwoBits)
{
    const auto set = bound<void(NivString*, double)>("niv_SetStringEncode( str as String, enc As Double )"_ba);
    const auto get = bound<double(NivString*)>("niv_GetStringEncode( str as String ) As Double"_ba);
    HostString string("abc");
    // Fractions are dropped, and values outside the range stop at 0 or 2^32 - 1.
    for (const auto& [given, stored] : {std::pair(1536.7, 1536.0), {-1, 0}, {5e9, 4294967295}}) {
        set(&string, given);
        EXPECT_EQ(get(&string), stored);
    }
    set(nullptr, 1);
}

TEST(HostFacilities, AStringIsConvertedBetweenKnownEncodingsOnly)
{
    const auto convert =
        bound<NivString*(NivString*, double)>("niv_ConvertStringEncode( str as String, enc As Double ) As String"_ba);
    // The first three bytes are one hiragana letter in UTF-8. It becomes 82 A0 in Shift JIS and A4
    // A2 in EUC-JP, and a question mark where the target cannot express it.
    HostString utf8(hex("E3 81 82 41"), 0x08000100);
    EXPECT_EQ(taken(convert(&utf8, 0x0A01)), hex("82 A0 41"));
    // Every conversion returns a string of its own, which is freed here, so the source can be used
    // again.
    EXPECT_EQ(encodingOf(convert(&utf8, 0x0A01)), 0x0A01U);
    EXPECT_EQ(taken(convert(&utf8, 0x0920)), hex("A4 A2 41"));
    EXPECT_EQ(taken(convert(&utf8, 0x0600)), "?A"_ba);
    EXPECT_EQ(taken(convert(&utf8, 12345)), kNil);
    EXPECT_EQ(taken(convert(nullptr, 0x0600)), kNil);
}

TEST(HostFacilities, AJapaneseFontHasTheJapaneseEncoding)
{
    const auto encoding = bound<double(NivString*)>("niv_GetFontEncoding( str as String ) As Double"_ba);
    EXPECT_EQ(encoding(LentString("Noto Sans CJK JP")), 1);
    EXPECT_EQ(encoding(nullptr), 0);
}

TEST(HostFacilities, APictureIsBuiltOnlyFromABlockThatHoldsIt)
{
    using Build = NivPicture*(NivMemoryBlock*, int32_t, int32_t, int32_t, int32_t);
    const QByteArray parameters =
        "w As Integer, h As Integer, pixelType As Integer, rowBytes As Integer) As Picture"_ba;
    // The global function and the MemoryBlock method share one implementation: the receiver takes
    // the place of the first parameter.
    const auto build = bound<Build>("niv_BuildPictureFromBuffer( buffer As MemoryBlock, " + parameters);
    EXPECT_EQ(bound<Build>("niv_BuildPictureFromBuffer( " + parameters, "MemoryBlock"_ba), build);

    // Two rows of 5 bytes; the pixel examined is at the start of the second row, so a wrong row
    // length would read other bytes.
    NivMemoryBlock block{hex("00 00 00 00 00  11 22 83 44 00")};
    // Types 1 and 2 read three bytes as red, green, blue or in reverse. Type 3 skips a byte before
    // red, and type 4 has blue first and a fourth byte unused. The result is opaque each time.
    for (const auto& [type, colour] : {std::pair(1, 0xFF112283), {2, 0xFF832211}, {3, 0xFF228344}, {4, 0xFF832211}}) {
        const std::unique_ptr<NivPicture> picture(build(&block, 1, 2, type, 5));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->image.size(), QSize(1, 2));
        EXPECT_EQ(picture->image.pixel(0, 1), colour) << type;
    }
    // Three rows need more than the 10 bytes, and two pixels of 3 bytes do not fit a row of 5. A
    // height of -2 with rows of -5 has a plausible product of 10. The last two reach 2^32 bytes,
    // which would be 0 in 32 bits.
    const std::array<int, 4> impossible[] = {{1, 3, 1, 5}, {2, 2, 1, 5},   {1, 2, 3, 3},       {1, 2, 0, 5},
                                             {1, 2, 5, 5}, {1, -2, 1, -5}, {1 << 30, 1, 3, 4}, {1, 1 << 30, 1, 4}};
    for (const auto& [width, height, type, rowBytes] : impossible)
        EXPECT_EQ(build(&block, width, height, type, rowBytes), nullptr) << width << " " << height << " " << type;
    EXPECT_EQ(build(nullptr, 1, 1, 1, 3), nullptr);
}

TEST(HostFacilities, AFloatIsReadOnlyFromWithinTheBlock)
{
    const auto nivFloat =
        bound<double(NivMemoryBlock*, int32_t)>("nivFloat(offset As Integer) As Double"_ba, "MemoryBlock"_ba);
    // 00 00 80 3F is 1.0 as a little-endian float and starts at an odd offset. From offset 2 just
    // three bytes are left, one too few.
    NivMemoryBlock block{hex("FF 00 00 80 3F")};
    EXPECT_EQ(nivFloat(&block, 1), 1.0);
    for (const int offset : {2, -1, INT32_MAX})
        EXPECT_EQ(nivFloat(&block, offset), 0) << offset;
    EXPECT_EQ(nivFloat(nullptr, 0), 0);
}
