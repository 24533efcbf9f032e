/*
 * Checks the emoji tables and the conversion of emoji notations in text to the Shift JIS bytes for
 * a carrier. ConvertEmojiMoji() finds an emoji by the code in its tag and writes the target's own
 * code, or the emoji's name in brackets when it belongs to another carrier. The tables are shared
 * by all conversions and load on first use; one test puts its own in their place.
 */
#include "mobile/EmojiTables.h"
#include "mobile/EmojiTags.h"
#include "platform/Encoding.h"
#include "support/Scratch.h"
#include "support/Test.h"

#include <QRegularExpression>
#include <QSet>

using namespace ZivoriQRCodeUtilities;
using test::hex;

namespace {

class Emoji : public testing::Test {
protected:
    const EmojiTables& tables = emojiTables();
};

QString describe(const EmojiCodeClass& emoji)
{
    return emoji.id + u' ' + platform::fromShiftJis(emoji.Name + ' ' + emoji.Disp + ' ' + emoji.Data);
}

} // namespace

// A plain TEST on purpose: the Emoji fixture calls emojiTables() itself, so there the tables would
// be loaded before the conversion.
TEST(EmojiTables, TheFirstConversionReadsThemWithoutAnyStart)
{
    EXPECT_EQ(ConvertEmojiMoji(u"[(d)E63E][(v)E001]"_s, Carrier::Mix), hex("F89F 1B2447210F"));
    EXPECT_TRUE(emojiTables().vodafonePages[1].startsWith(u"273\tE"));
}

TEST_F(Emoji, TheTablesHoldTheCarriersLists)
{
    // The sizes are asserted because the checks below use fixed indexes up to the last row.
    ASSERT_EQ(tables.docomo.size(), 252);
    ASSERT_EQ(tables.au.size(), 641);
    ASSERT_EQ(tables.vodafone.size(), 471);
    EXPECT_EQ(describe(tables.docomo[0]), u"1 晴れ E63E F89F"_s);
    EXPECT_EQ(describe(tables.docomo[175]), u"176 時計 E6BA F95E"_s);
    EXPECT_EQ(describe(tables.docomo[176]), u"177 iアプリ E70C F9B1"_s);
    EXPECT_EQ(describe(tables.docomo[251]), u"252 げっそり E757 F9FC"_s);
    EXPECT_EQ(describe(tables.au[3]), u"4 ？ E52C F748"_s);
    EXPECT_EQ(describe(tables.au[599]), u"600 天の川 EB5F F463"_s);
    EXPECT_EQ(describe(tables.au[640]), u"641 キャラクター（かわいく怒る） EB88 F48D"_s);
}

TEST_F(Emoji, EveryRowIsReachedByItsTagAndHasANameThatCannotEndAField)
{
    const QRegularExpression soundName(uR"(^\[[^[:punct:]¥]+\]$)"_s);
    const std::pair<Carrier, QList<EmojiCodeClass>> lists[] = {
        {Carrier::DoCoMo, tables.docomo}, {Carrier::Au, tables.au}, {Carrier::Vodafone, tables.vodafone}};
    for (const auto& [owner, table] : lists) {
        // Any carrier other than the owner will do here, as it gets the name and not the code.
        const Carrier stranger = owner == Carrier::Au ? Carrier::DoCoMo : Carrier::Au;
        QSet<QByteArray> codes;
        for (const EmojiCodeClass& emoji : table) {
            const QString tag = emojiTag(owner, QString::fromLatin1(emoji.Disp));
            const QByteArray code = ConvertEmojiMoji(tag, owner);
            EXPECT_EQ(code.size(), owner == Carrier::Vodafone ? 5 : 2) << tag.toStdString();
            EXPECT_TRUE(platform::fromShiftJis(ConvertEmojiMoji(tag, stranger)).contains(soundName))
                << tag.toStdString();
            codes.insert(code);
        }
        // A set drops duplicates, so equal sizes mean that no two rows share a code.
        EXPECT_EQ(codes.size(), table.size());
    }
}

TEST_F(Emoji, ACarrierGetsItsOwnCodesAndTheOthersNames)
{
    const QByteArray sun = hex("5B 90B0 82EA 5D");
    const QByteArray boy = hex("5B 926A 82CC 8E71 5D");
    const QByteArray warning = hex("5B 8149 5D");
    const std::pair<Carrier, QByteArray> cases[] = {
        {Carrier::DoCoMo, hex("F89F") + boy + warning},
        {Carrier::Vodafone, sun + hex("1B 24 47 21 0F") + warning},
        {Carrier::Au, sun + boy + hex("F659")},
        {Carrier::Mix, hex("F89F 1B2447210F F659")},
        {Carrier(4), sun + boy + warning},
    };
    // Small hex digits, the optional Z, a yen sign for the backslash and doubled backslashes all
    // lead to the same bytes.
    const QString spellings[] = {
        u"[(d)E63E][(v)E001][(a)E481]"_s, u"[(d)e63e][(v)e001][(a)e481]"_s, u"&#xE63E;\\vE001\\uE481"_s,
        u"&#xE63EZ;¥vE001¥uE481"_s,       u"&#xE63E¥;¥¥vE001\\\\uE481"_s,
    };
    for (const auto& [target, bytes] : cases) {
        for (const QString& text : spellings)
            EXPECT_EQ(ConvertEmojiMoji(text, target), bytes) << text.toStdString();
    }
}

TEST_F(Emoji, WhatIsNoEmojiStaysByteForByte)
{
    // Besides misspelled notations, this holds codes without a row and an au code in a DOCOMO tag.
    const QByteArray texts[] = {
        ""_ba,
        "[(D)E63E]"_ba,
        "&#XE63E;"_ba,
        "[(d)E63E"_ba,
        "[(d)E63EE]"_ba,
        "[(d)0000]"_ba,
        "[(d)E481]"_ba,
        "&#xE63E"_ba,
        "&#xE63EZZ;"_ba,
        "\\uE48"_ba,
        "\\\\UE481"_ba,
        "\\\\user\\\\vault"_ba,
        "\x95\x5CuE481"_ba,    // the second byte of "表" is no backslash
        "\x81\x5B(d)E63E]"_ba, // nor is that of "ー" a bracket
        "\xD0\xB6"_ba,         // "ﾐｶ" is valid UTF-8 too
    };
    for (const QByteArray& text : texts)
        EXPECT_EQ(ConvertEmojiMoji(text, Carrier::Mix), text);
}

TEST_F(Emoji, AnEscapeTakesOnlyItsOwnBackslashes)
{
    // The character before the escape ends in the byte 5C, which must not be taken for the first
    // half of a doubled backslash.
    EXPECT_EQ(ConvertEmojiMoji(u"表\\uE481"_s, Carrier::Au), hex("955C F659"));
    // Of four yen signs, two belong to the escape and the other two remain as 5C5C.
    EXPECT_EQ(ConvertEmojiMoji(u"¥¥¥¥uE481¥¥UE481"_s, Carrier::Au), hex("5C5C F659 F659"));
}

TEST_F(Emoji, TheTableFilesDecideNamesAndCodes)
{
    const test::ScratchFolder folder;
    // Rows end in a bare carriage return here and in CR LF below. There is no au file, so au tags
    // are unknown.
    folder.write(u"EmojiCodeDocomo.txt"_s, "1\t\t太陽\tF8A0\tE63E\t赤\r2\t\tx\t\tE63F\t青\r3\t\tx\tF8A1\tE999\t青"_ba);
    folder.write(u"EmojiCodeVodafone1.txt"_s, "1\tE001\t$Ga\t\r\n"_ba);
    folder.write(u"EmojiCodeVodafone2.txt"_s, "273\tE001\t$Gb\tsecond"_ba);
    replaceEmojiTables(EmojiTables::read(folder.path()));

    // E001 stands in both Vodafone files, and the first one wins: $Ga gives 24 47 61.
    EXPECT_EQ(ConvertEmojiMoji(u"[(d)E63E][(v)E001]"_s, Carrier::Mix), hex("F8A0 1B 24 47 61 0F"));
    // An empty name still yields a visible [?] instead of vanishing.
    EXPECT_EQ(ConvertEmojiMoji(u"[(d)E63E][(v)E001]"_s, Carrier::Au), hex("5B 91BE 977A 5D") + "[?]");
    const QByteArray unknown = "[(d)E63F][(d)E999][(a)E481]"_ba;
    EXPECT_EQ(ConvertEmojiMoji(unknown, Carrier::Mix), unknown);
}
