/*
 * Checks number conversions to and from hex text, changes of integer width and reversal of byte
 * order. Many operations exist under a name for each type and also under a common name that takes
 * a type number or is overloaded. The tests run both with the same values, so the two forms must
 * agree. Cases at the edges of each range fix what is truncated, clamped or wrapped.
 */
#include "platform/UtilityPlugin.h"
#include "plugin/Loaded.h"

#include <bit>

using namespace test;

// The expected hex texts are those of a little-endian machine.

TEST(Numbers, BecomeHexInMemoryOrder)
{
    // Fractions are dropped first, so -1.9 becomes -1 and FF. Narrow types keep the low bits:
    // 0x12345 as U16 is 0x2345, in memory order 4523. U32 clamps instead, 5e9 to the maximum and
    // -5 to zero. For S32 both 3e9 and NaN give the bytes of INT_MIN.
    const struct {
        const char* name;
        int type;
        double value;
        const char* text;
    } cases[] = {
        {"S8", 0, 200, "C8"},
        {"S8", 0, -1.9, "FF"},
        {"U8", 1, -128, "80"},
        {"S16", 2, 4660, "3412"},
        {"U16", 3, 0x12345, "4523"},
        {"S32", 4, 1, "01000000"},
        {"S32", 4, 3e9, "00000080"},
        {"S32", 4, qQNaN(), "00000080"},
        {"U32", 5, 3e9, "005ED0B2"},
        {"U32", 5, 5e9, "FFFFFFFF"},
        {"U32", 5, -5, "00000000"},
        {"U32", 5, qQNaN(), "00000000"},
        {"Double", 6, 1, "000000000000F03F"},
    };
    const auto byType =
        bound<NivString*(double, int32_t)>("niv_Hex(sourceData As Double, type As Integer) as String"_ba);
    for (const auto& [name, type, value, text] : cases) {
        const auto byName = bound<NivString*(double)>("niv_HexAs"_ba + name + "(sourceData As Double) as String");
        EXPECT_EQ(taken(byName(value)), text) << name << " " << value;
        EXPECT_EQ(taken(byType(value, type)), text) << type << " " << value;
    }
    EXPECT_EQ(encodingOf(byType(1, 0)), 0x0600U);
    // Type 7, which the opposite direction reads as Float, has no hex output.
    EXPECT_EQ(taken(byType(1, 7)), kNil);
    EXPECT_EQ(taken(byType(1, -1)), kNil);
}

TEST(Numbers, AreReadFromUpperCaseHexOnly)
{
    // Text after the needed digits is ignored, so "A1B2" as U8 is A1, or 161. Text that is too
    // short gives 0. An invalid digit counts as zero without spoiling the rest: "G1" is 1, and
    // lower-case "ff" is 0.
    const struct {
        const char* name;
        int type;
        const char* text;
        double value;
    } cases[] = {
        {"S8", 0, "80", -128},
        {"U8", 1, "A1B2", 161},
        {"U8", 1, "ff", 0},
        {"U8", 1, "G1", 1},
        {"U8", 1, "A", 0},
        {"S16", 2, "0080", -32768},
        {"U16", 3, "12AB", 0xAB12},
        {"U16", 3, "", 0},
        {"S32", 4, "FEFFFFFF", -2},
        {"U32", 5, "FEFFFFFF", 4294967294},
        {"Double", 6, "000000000000F03F", 1},
        {"Double", 6, "000000000000F03", 0},
        {"Float", 7, "0000C0BF", -1.5},
    };
    const auto byType =
        bound<double(NivString*, int32_t)>("niv_HexToVal(sourceData As String, type As Integer) as Double"_ba);
    for (const auto& [name, type, text, value] : cases) {
        const QByteArray declaration = "niv_HexTo"_ba + name + "(sourceData As String) as ";
        // Types up to 4 return an integer and the others a double. The signature must match, as
        // the two kinds of result are returned differently.
        const double byName = type <= 4 ? bound<int32_t(NivString*)>(declaration + "Integer")(LentString(text))
                                        : bound<double(NivString*)>(declaration + "Double")(LentString(text));
        EXPECT_EQ(byName, value) << name << " " << text;
        EXPECT_EQ(byType(LentString(text), type), value) << type << " " << text;
    }
    EXPECT_EQ(byType(LentString("FFFFFFFFFFFFFFFF"), 8), 0);
    EXPECT_EQ(byType(LentString("FFFFFFFFFFFFFFFF"), -1), 0);
}

TEST(Numbers, AnEmojiCodeKeepsItsByteOrderInMemory)
{
    const quint16 code = platform::niv_HexToU16("F89F");
    // Compares the bytes in memory; as a little-endian number the code is 0x9FF8.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&code), sizeof code), hex("F8 9F"));
}

TEST(Numbers, AColourIsRedGreenBlue)
{
    // Colour text has its most significant byte first, unlike the numbers, which follow memory
    // order.
    const auto toColour = bound<uint32_t(NivString*)>("niv_HexToColor(sourceData As String) as Color"_ba);
    EXPECT_EQ(taken(bound<NivString*(uint32_t)>("niv_HexAsColor(sourceData As Color) as String"_ba)(0xFF8001)),
              "FF8001"_ba);
    EXPECT_EQ(toColour(LentString("FF8001")), 0xFF8001U);
    EXPECT_EQ(toColour(LentString("FF80")), 0U);
}

TEST(Numbers, ChangeWidthOnOneSideOfTheirRangeOnly)
{
    // Signed types change just values above their maximum: 200 becomes 200 - 256 = -56, while -500
    // stays. Unsigned types change just negative values: -1 becomes 255, while 300 stays. For S8,
    // 256 becomes -256, as if every bit above the low eight were set.
    const struct {
        const char* name;
        int32_t value, result;
    } cases[] = {{"S8", 127, 127},   {"S8", 200, -56},     {"S8", 256, -256},     {"S8", -500, -500},
                 {"U8", -1, 255},    {"U8", 300, 300},     {"S16", 32767, 32767}, {"S16", 32768, -32768},
                 {"U16", -2, 65534}, {"U16", 70000, 70000}};
    for (const auto& [name, value, result] : cases)
        EXPECT_EQ(bound<int32_t(int32_t)>("niv_IntTo"_ba + name + "(sourceData As Integer) as Integer")(value), result)
            << name;

    const auto toS32 = bound<int32_t(double)>("niv_IntToS32(sourceData As Double) as Integer"_ba);
    // Values above INT32_MAX wrap, 3e9 to 3e9 - 2^32. 5e9 is first limited to 2^32 - 1, which
    // wraps to -1, and values that are too low stop at INT32_MIN.
    const std::pair<double, int32_t> doubles[] = {
        {2.9, 2}, {-2.9, -2}, {3e9, -1294967296}, {5e9, -1}, {-3e9, INT32_MIN}};
    for (const auto& [value, result] : doubles)
        EXPECT_EQ(toS32(value), result) << value;

    EXPECT_EQ(bound<double(int32_t)>("niv_IntToU32(sourceData As Integer) as Double"_ba)(-1), 4294967295.0);
    const auto toFloat = bound<double(int32_t)>("niv_IntToFloat(sourceData As Integer) as Double"_ba);
    // A positive number keeps its value, even one a float could not hold exactly. The negative one
    // is taken as the bits of a float: 0xBF800000 is -1.0.
    EXPECT_EQ(toFloat(1065353217), 1065353217.0);
    EXPECT_EQ(toFloat(-1082130432), -1.0);
}

TEST(ByteSwaps, ReverseNumbersAndHexPairsUnderBothNames)
{
    for (const bool overloaded : {false, true}) {
        // The overloaded form drops the suffix, so the parameter type in the declaration alone
        // tells the functions apart.
        const auto name = [overloaded](const char* suffix) -> QByteArray {
            return "niv_SwapByte"_ba + (overloaded ? "" : suffix);
        };
        EXPECT_EQ(bound<int32_t(int32_t)>(name("Integer") + "(sourceData As Integer) as Integer")(0x11223344),
                  0x44332211);
        // 1.0 is 3FF0 followed by zeros, so reversed it is 0xF03F. The bits are compared because
        // that is a tiny number, hard to recognise as a double.
        EXPECT_EQ(
            std::bit_cast<quint64>(bound<double(double)>(name("Double") + "(sourceData As Double) as Double")(1.0)),
            0xF03FU);
        const auto pairs = bound<NivString*(NivString*)>(name("Hex") + "(sourceData As String) as String");
        EXPECT_EQ(taken(pairs(LentString("A1B2C3"))), "C3B2A1"_ba);
        EXPECT_EQ(encodingOf(pairs(LentString("A1"))), 0x0600U);
        // An odd number of digits cannot be split into pairs.
        EXPECT_EQ(taken(pairs(LentString("ABC"))), kNil);
        EXPECT_EQ(taken(pairs(nullptr)), kNil);
    }
}

TEST(ByteSwaps, ReverseGroupsThatFitTheData)
{
    const auto ofString = bound<NivString*(NivString*, int32_t)>(
        "niv_SwapByteString(sourceData As String, sampling As Integer) as String"_ba);
    const auto ofBlock = bound<NivMemoryBlock*(NivMemoryBlock*, int32_t)>(
        "niv_SwapByteMemoryBlock(sourceData As MemoryBlock, sampling As Integer) as MemoryBlock"_ba);
    // The bytes are reversed within each group. A group of three is accepted when it is the whole
    // data but not twice in six bytes, and four does not divide six.
    const std::tuple<QByteArray, int, QByteArray> cases[] = {
        {"ABCDEFGH"_ba, 4, "DCBAHGFE"_ba},
        {"ABC"_ba, 3, "CBA"_ba},
        {"ABCDEF"_ba, 3, kNil},
        {"ABCDEF"_ba, 4, kNil},
        {"AB"_ba, 0, kNil},
        {"AB"_ba, -2, kNil},
    };
    for (const auto& [bytes, sampling, swapped] : cases) {
        NivMemoryBlock block{bytes};
        EXPECT_EQ(taken(ofString(LentString(bytes), sampling)), swapped) << sampling;
        EXPECT_EQ(taken(ofBlock(&block, sampling)), swapped) << sampling;
        // The result is a separate block; the source keeps its bytes.
        EXPECT_EQ(block.bytes, bytes);
    }
    EXPECT_EQ(taken(ofBlock(nullptr, 2)), kNil);

    // Without a group size the bytes are swapped in pairs.
    NivMemoryBlock block{"ABCDEF"_ba};
    EXPECT_EQ(taken(bound<NivString*(NivString*)>("niv_SwapByteString(sourceData As String) as String"_ba)(
                  LentString("ABCDEF"))),
              "BADCFE"_ba);
    EXPECT_EQ(taken(bound<NivMemoryBlock*(NivMemoryBlock*)>(
                  "niv_SwapByteMemoryBlock(sourceData As MemoryBlock) as MemoryBlock"_ba)(&block)),
              "BADCFE"_ba);
}
