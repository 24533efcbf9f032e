/*
 * Puts payloads of known length through QRCodeArrengeClass under many settings and checks how many
 * symbols come out and in which version, or how the division fails. arrange() turns a Settings
 * into a constructor call, and outcome() condenses the result into a string that a table can hold.
 * The last test divides random mixed text instead, scans the symbols, and checks that they are
 * linked as one set and that none but the last has room left.
 */
#include "division/QRCodeArrengeClass.h"
#include "engine/Symbols.h"
#include "support/Peers.h"
#include "support/Test.h"

using namespace QRCodeModule;

namespace {

// The defaults ask for one symbol at level M with no fixed version. The tests initialise this both
// by field name and by position, so the order of the fields has to stay.
struct Settings {
    int sepaType = 0;
    int autoVersion = 0;
    int maxVersion = 40;
    int maxNumber = 1;
    int level = kLevelM;
    bool binaryOnly = false;
};

QRCodeArrengeClass arrange(Settings s, const QByteArray& text)
{
    return {s.sepaType, s.autoVersion, s.maxVersion, s.maxNumber, s.level, s.binaryOnly, text};
}

/// As in "3 x v2", or how it failed.
std::string outcome(Settings settings, const QByteArray& text)
{
    const QRCodeArrengeClass result = arrange(settings, text);
    // An empty result can mean two kinds of failure, which the flag alone tells apart.
    if (result.Count() == 0)
        return result.mOverVersionError ? "over" : "none";
    EXPECT_FALSE(result.mOverVersionError);
    return std::to_string(result.Count()) + " x v" + std::to_string(result.mCode.front().mVersion);
}

// At level M, versions 1, 2, 3, 4 and 40 hold 14, 26, 42, 62 and 2331 bytes alone, and 12, 24, 40, 60 and 2329 in a
// set.
TEST(Division, EachTypeChoosesItsCountAndVersion)
{
    // Take 43 bytes in type 1 with versions up to 3: one symbol holds 42, so two are needed, and
    // as 2 x 24 is 48, version 2 is enough for them. For 100 bytes 2 x 40 falls short, and three
    // symbols need version 3 because 3 x 24 is only 72.
    const struct {
        Settings settings;
        int bytes;
        const char* expected;
    } cases[]{
        {{.sepaType = 0}, 14, "1 x v1"},
        {{.sepaType = 0}, 15, "1 x v2"},
        {{.sepaType = 0}, 2331, "1 x v40"},
        {{.sepaType = 0}, 2332, "over"},
        {{.sepaType = 0, .autoVersion = 5}, 1, "1 x v5"},
        {{.sepaType = 0, .autoVersion = 1}, 15, "over"},
        {{.sepaType = 0, .autoVersion = -1}, 1, "1 x v40"},
        {{.sepaType = 0, .level = 4}, 1, "over"},

        {{.sepaType = 1, .maxVersion = 3}, 42, "1 x v3"},
        {{.sepaType = 1, .maxVersion = 3}, 43, "2 x v2"},
        {{.sepaType = 1, .maxVersion = 3}, 100, "3 x v3"},
        {{.sepaType = 1, .maxVersion = 3, .maxNumber = 4}, 43, "4 x v1"},
        {{.sepaType = 1, .maxVersion = 3, .maxNumber = 2}, 100, "over"},
        {{.sepaType = 1, .maxVersion = 3, .maxNumber = 2}, 81, "3 x v3"}, // More than the estimate.
        {{.sepaType = 1, .maxVersion = -1}, 2332, "2 x v28"},

        {{.sepaType = 2, .maxVersion = 2}, 26, "1 x v2"},
        {{.sepaType = 2, .maxVersion = 9}, 26, "1 x v2"},
        {{.sepaType = 2, .maxVersion = 2}, 27, "2 x v2"},
        {{.sepaType = 2, .maxVersion = 1}, 192, "16 x v1"},
        {{.sepaType = 2, .maxVersion = 1}, 193, "9 x v2"}, // Higher than the estimate.
        {{.sepaType = 2, .maxVersion = 1}, 300, "over"},
        {{.sepaType = 2}, 16 * 2329, "16 x v40"},
        {{.sepaType = 2}, 16 * 2329 + 1, "none"},

        {{.sepaType = 3, .maxNumber = 1}, 14, "1 x v1"},
        {{.sepaType = 3, .maxNumber = 2}, 80, "2 x v3"},
        {{.sepaType = 3, .maxNumber = 2}, 81, "2 x v4"},
        {{.sepaType = 3, .maxNumber = 17}, 30, "3 x v1"},
        {{.sepaType = 3, .maxNumber = 2}, 2 * 2329 + 1, "none"},
        {{.sepaType = 3, .maxNumber = 2}, 5000, "over"},

        {{.sepaType = 9}, 15, "1 x v2"},
        {{.sepaType = 9}, 2332, "none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(outcome(c.settings, QByteArray(c.bytes, 'x')), c.expected) << "case " << &c - cases;
}

TEST(Division, AFixedVersionMustItselfHoldTheText)
{
    // Each of the 36 repeats takes a byte segment for the letter and a numeric one for the digits:
    // 20 + 31 bits in version 9, so 1836 of the 1856 there. From version 10 the character counts
    // are wider, a repeat takes 61 bits, and the total of 2196 misses the 2192 there by four. A
    // higher version can therefore fail where a lower one fits.
    const QByteArray text = "a11111"_ba.repeated(36);
    EXPECT_EQ(outcome({.level = kLevelL}, text), "1 x v9");
    EXPECT_EQ(outcome({.autoVersion = 10, .level = kLevelL}, text), "over");
    EXPECT_EQ(outcome({.autoVersion = 11, .level = kLevelL}, text), "1 x v11");
}

TEST(Division, NamesTheModesAndLeavesBinaryPayloadsWhole)
{
    const QByteArray digits = "1234567890"_ba;
    EXPECT_EQ(arrange({}, digits).mEncodeName, u"数値"_s);
    EXPECT_EQ(arrange({.binaryOnly = true}, digits).mEncodeName, u"8Bits"_s);
    // This prefix and the next differ in their last byte alone, which decides whether the digits
    // may leave the byte segment.
    EXPECT_EQ(arrange({}, test::hex("00004A310200") + digits).mEncodeName, u"8Bits"_s);
    EXPECT_EQ(arrange({}, test::hex("00004A310201") + digits).mEncodeName, u"Mix:B,N"_s);
}

void expectLinkedSet(const QList<QRCodeModeClass>& symbols, const QByteArray& text)
{
    const int total = int(symbols.size());
    // The mask drops the sign bits that bytes from 0x80 up bring into the int where char is
    // signed.
    const int parity = std::accumulate(text.begin(), text.end(), 0, std::bit_xor()) & 0xFF;
    QByteArray joined;
    for (int position = 0; position < total; ++position) {
        const std::optional<test::ScannedSymbol> scanned = test::scanWithZxing(test::symbolOf(symbols[position]));
        ASSERT_TRUE(scanned);
        EXPECT_THAT(*scanned, testing::FieldsAre(testing::_, position, total, parity));
        joined += scanned->bytes;
    }
    EXPECT_EQ(joined, text);
}

void expectFilledGreedily(const QList<QRCodeModeClass>& symbols)
{
    // The last symbol is left out, as it may be partly empty.
    for (qsizetype i = 0; i + 1 < symbols.size(); ++i) {
        QRCodeModeClass fuller = symbols[i];
        const QRSegment next{symbols[i + 1].m_segments.front().mMode, symbols[i + 1].GetMoji(0, 1, 1)};
        // Joining equal modes spares a second segment header, so the symbol gets its best chance
        // to take the character.
        if (fuller.m_segments.last().mMode == next.mMode)
            fuller.m_segments.last().mData += next.mData;
        else
            fuller.m_segments.append(next);
        EXPECT_FALSE(fuller.CreateCodeData()) << "symbol " << i << " had room for another character";
    }
}

TEST(Division, SetsOfMixedTextAreFullAndLinkedAsZxingReadsThem)
{
    QRandomGenerator random(1);
    for (int i = 0; i < 45; ++i) {
        // Across all three widths of the character counts.
        const int version = 3 + i % 30;
        const int level = i % kLevelCount;
        const int count = 2 + i % 15;
        QByteArray text;
        while (text.size() < dataCapacity(level, version) / 8 * std::min(count, 11))
            text += test::randomText(QRMode(1 << random.bounded(4)), random.bounded(1, 20), random);

        SCOPED_TRACE(i);
        const int sepaType = 1 + i % 3;
        const QRCodeArrengeClass set = arrange({sepaType, 0, version, sepaType == 3 ? count : 1, level}, text);
        ASSERT_GT(set.Count(), 1);
        expectLinkedSet(set.mCode, text);
        expectFilledGreedily(set.mCode);
    }
}

} // namespace
