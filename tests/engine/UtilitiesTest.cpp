/*
 * Pins the engine's small helpers to fixed values: mode and level names, Kanji lengths and cuts,
 * lists read from comma-separated text, and bounded shifts and copies.
 */
#include "engine/ByteUtilities.h"
#include "engine/Symbols.h"
#include "support/Test.h"

using namespace QRCodeModule;

namespace {

TEST(Utilities, ModeAndLevelLettersIgnoreCase)
{
    const std::pair<QString, QString> names[]{
        {u"n"_s, u"数値"_s},  {u"A"_s, u"Alphanumeric"_s}, {u"B"_s, u"8Bits"_s},
        {u"K"_s, u"Kanji"_s}, {u"NB"_s, u"Mix:NB"_s},      {{}, u"Mix:"_s},
    };
    for (const auto& [letters, name] : names)
        EXPECT_EQ(GetEncodeModeName(letters), name);
    for (const auto& [letter, level] : {std::pair{u"L"_s, 1}, {u"h"_s, 2}, {u"q"_s, 3}, {u"LL"_s, 0}, {{}, 0}})
        EXPECT_EQ(GetErrorCorrectNumber(letter), level);
}

TEST(Utilities, RecordsMeasureAndCutKanjiByCharacters)
{
    const QRCodeModeClass record = test::recordOf({{QRMode::Kanji, "\x93\x5F\xE4\xAA\x88\x9F"_ba}}, 1, kLevelM);
    // Three two-byte characters at 13 bits each: two take 26, and a request for nine is held to
    // the three there are, 39.
    EXPECT_EQ(record.GetBitSuu(0, 2), 26);
    EXPECT_EQ(record.GetBitSuu(0, 9), 39);
    // The structured append header takes 20 bits, the mode 4 and the Kanji count 10 at version 10.
    EXPECT_EQ(record.GetTotalBits(10, true), 20 + 4 + 10 + 39);
    EXPECT_EQ(record.GetMoji(0, 2), "\xE4\xAA\x88\x9F"_ba);
}

TEST(Utilities, ListsAreReadFieldByField)
{
    // An unreadable field gives 0, and 258 wraps to 2.
    EXPECT_EQ(NewByteMemoryBlock(u"0,x,255,258"_s), test::hex("00 00 FF 02"));
    QList<int> numbers{1, 2};
    SetIntegerArray(numbers, u"90,-80"_s, 1);
    EXPECT_EQ(numbers, (QList{1, 90, -80}));
    QList<bool> flags{false};
    SetBooleanArray(flags, u"true,TRUE,1,true"_s, 0);
    EXPECT_EQ(BoolArrayToBitStr(flags), u"1101"_s);
    // The first flag is the lowest bit, so 1101 reads as 0b1011 and the mask drops bit 0.
    EXPECT_EQ(BoolArrayToInt(flags, 0b1110), 0b1010);
}

TEST(Utilities, ShiftsAndCopiesStayWithinTheirWidth)
{
    EXPECT_EQ(ShiftUInt8(200, 1), 144);
    EXPECT_EQ(ShiftUInt8(17, -3), 2);
    EXPECT_EQ(ShiftInt32(-8, -1), -4);
    EXPECT_EQ(ShiftInt32(1, 99), 0);
    QByteArray target = "....."_ba;
    ArrayCopy("abcd", 1, target, 2, 2);
    EXPECT_EQ(target, "..bc."_ba);
}

} // namespace
