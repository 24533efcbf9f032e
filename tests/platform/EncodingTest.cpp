/*
 * Checks the Japanese text conversions of platform::Encoding against byte strings written out by
 * hand. The plain Shift_JIS functions, their tilde forms and ISO-2022-JP are tested apart, and
 * then the guess is tied to decodeText and encodeText, which must agree on the same five
 * characters. Where a conversion cannot be undone, each direction has its own expectations, so a
 * change to one table or fallback shows up in one direction only.
 */
#include "platform/Encoding.h"

#include "support/Test.h"

using platform::TextEncoding;
using test::hex;

TEST(Encoding, ShiftJisGoesBothWays)
{
    // These pairs must survive both directions, so they use the yen sign and the overline for
    // bytes 5C and 7E. A backslash or a tilde would not come back as itself.
    const std::pair<QString, QByteArray> cases[] = {
        {u""_s, {}},
        {u"A¥‾\r\n"_s, hex("41 5C 7E 0D 0A")},
        {u"あ表ﾐｶ\u301C"_s, hex("82A0 955C D0 B6 8160")},
        {u"¥①\u301C\uE63E"_s, hex("5C 8740 8160 F89F")},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(platform::toShiftJis(text), bytes);
        EXPECT_EQ(platform::fromShiftJis(bytes), text);
    }
}

TEST(Encoding, WhatShiftJisLacksCostsOneCharacter)
{
    // The backslash, the tilde and U+FF5E find a near equivalent, while é and the emoji become 3F.
    // The emoji is two UTF-16 units but must give a single question mark.
    EXPECT_EQ(platform::toShiftJis(u"\\~\uFF5Eé😀あ"), hex("5C 7E 8160 3F 3F 82A0"));
    // FF stands for no character, and 82 cannot pair with 3B, so each costs one question mark and
    // the semicolon is kept. The last 82 has no second byte and costs one too.
    EXPECT_EQ(platform::fromShiftJis(hex("FF 82 3B 82A0 82")), u"??;あ?"_s);
}

TEST(Encoding, AWaveDashIsNotFoundAcrossTwoCharacters)
{
    // 8160 at a character's start becomes 7E. In 8181 60 the same two bytes are the end of one
    // character and the start of the next, so a plain byte replacement would corrupt the text.
    EXPECT_EQ(platform::withTildesForWaveDashes(hex("41 8160 8181 60")), hex("41 7E 8181 60"));
}

TEST(Encoding, TheTildeFormTurnsOverlineAndWaveDashIntoTheTildeAndKeepsLineEnds)
{
    EXPECT_EQ(platform::fromShiftJisWithTildes(hex("7E 82A0 0D0A 8160 837E")), u"~あ\r\n〜ミ"_s);
    EXPECT_EQ(platform::fromShiftJisWithTildes("~"), u"~"_s);
    EXPECT_EQ(platform::toShiftJisWithTildes(u"A〜B\r\n"), hex("41 7E 42 0D0A"));
    EXPECT_EQ(platform::toShiftJisWithTildes(u"＝`"), hex("8181 60"))
        << "the bytes of a wave dash, but across two characters";
    // Where the plain form keeps the overline and the wave dash.
    EXPECT_EQ(platform::fromShiftJis("~"), u"‾"_s);
    EXPECT_EQ(platform::toShiftJis(u"A〜B"), hex("41 8160 42"));
    EXPECT_EQ(platform::toShiftJis(u"\u301C"), hex("8160"));
}

TEST(Encoding, Iso2022JpWidensKatakanaAndEndsInAscii)
{
    EXPECT_EQ(platform::toIso2022Jp(u"a\\b~\r\n"), "a\\b~\r\n"_ba);
    // The half-width ｶ and its voicing mark join into the one character 252C. No voiced ア exists
    // in the set, so there the mark stays a character of its own, 212B.
    EXPECT_EQ(platform::toIso2022Jp(u"aｶﾞｱﾞ\uFF5E"), hex("61 1B2442 252C 2522 212B 2141 1B2842"));
    // The question mark for ① is ASCII, so the text must leave the two-byte set before it and
    // enter it again afterwards.
    EXPECT_EQ(platform::toIso2022Jp(u"あ①あ"), hex("1B2442 2422 1B2842 3F 1B2442 2422 1B2842"));
    EXPECT_EQ(platform::toIso2022Jp(u"A〜\r\n"), hex("41 1B2442 2141 1B2842 0D0A"));
}

TEST(Encoding, TheGuessTellsTheFourEncodingsApart)
{
    const std::pair<TextEncoding, QByteArray> cases[] = {
        {TextEncoding::ShiftJis, hex("93FA 967B 82CC 82A0 82B3")},
        {TextEncoding::EucJp, hex("C6FC CBDC A4CE A4A2 A4B5")},
        {TextEncoding::Iso2022Jp, hex("1B2442 467C 4B5C 244E 2422 2435 1B2842")},
        {TextEncoding::Utf8, "日本のあさ"_ba},
    };
    for (const auto& [encoding, bytes] : cases) {
        EXPECT_EQ(platform::guessJapaneseEncoding(bytes), encoding);
        EXPECT_EQ(platform::decodeText(bytes, encoding), u"日本のあさ"_s);
        EXPECT_EQ(platform::encodeText(u"日本のあさ", encoding), bytes);
    }
}

TEST(Encoding, ADoubtfulGuessFavoursShiftJis)
{
    // Plain ASCII and a text cut within its last character still count as Shift_JIS. Bytes that
    // fit none of the encodings, and no bytes at all, give no guess rather than a default.
    const std::pair<QByteArray, std::optional<TextEncoding>> cases[] = {
        {"100\\"_ba, TextEncoding::ShiftJis},
        {"SOUND:\xD0\xB6;"_ba, TextEncoding::ShiftJis},        // "ﾐｶ" is valid UTF-8 too
        {hex("D4CF C0DE A5C0 DBB3"), TextEncoding::ShiftJis},  // "ﾔﾏﾀﾞ･ﾀﾛｳ" is valid EUC-JP too
        {hex("F89F F340 1B2447210F"), TextEncoding::ShiftJis}, // the emoji of three carriers
        {hex("82A0 82"), TextEncoding::ShiftJis},
        {hex("C6FC CBDC B8EC 21"), TextEncoding::EucJp}, // "日本語!"; Shift_JIS has no character FC CB
        {"café"_ba, TextEncoding::Utf8},
        {hex("FFD8 FFE0 0010"), std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& [bytes, encoding] : cases)
        EXPECT_EQ(platform::guessJapaneseEncoding(bytes), encoding) << bytes.toHex().toStdString();
}
