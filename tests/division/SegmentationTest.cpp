#include "division/Segmentation.h"

#include "engine/Symbols.h"
#include "support/Peers.h"
#include "support/Test.h"

namespace {

const QByteArray kKanji = "\x93\x5F"_ba;

/// Each segment's letter and bytes, as in "B3 N5".
QString outline(const QList<QRSegment>& segments)
{
    QStringList parts;
    for (const QRSegment& segment : segments)
        parts << QRCodeModule::GetEncodeNumToKigou(segment.mMode) + QString::number(segment.mData.size());
    return parts.join(u' ');
}

TEST(Segmentation, MergesRunsUpToTheirThresholds)
{
    const std::pair<QByteArray, QStringView> cases[]{
        {"A12345678"_ba, u"A9"},
        {"123456789A"_ba, u"N9 A1"},
        {"aABC $%*"_ba, u"B8"},
        {"aAB+-./:Z"_ba, u"B1 A8"},
        {"abc1234"_ba, u"B7"},
        {"abc12345"_ba, u"B3 N5"},
        {kKanji.repeated(3) + 'a', u"B7"},
        {kKanji.repeated(4) + 'a', u"K8 B1"},
        {kKanji + '1' + kKanji, u"K2 N1 K2"},
        // A leading zero is alphanumeric, a later one is not.
        {"0123"_ba, u"A4"},
        {"00123456789"_ba, u"A2 N9"},
        {"1000"_ba, u"N4"},
        // Digits join the capitals first, and then count towards their length.
        {"a1234ABCD"_ba, u"B1 A8"},
        // A merged run draws the next one after it, in either direction, up to a long one.
        {"123456"_ba + kKanji + 'A' + kKanji + 'a' + kKanji + '1' + kKanji + "ABCDEFGH"_ba, u"N6 B11 A8"},
        {{}, u""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(outline(division::segmentsOf(text)), expected.toString()) << text.toHex().data();
}

TEST(Segmentation, OnlyValidPairsInRangeAreKanji)
{
    const std::pair<const char*, QStringView> cases[]{
        {"8140 9FFC E040 EBBF", u"K8"},
        {"EBC0", u"B2"},
        {"F040", u"B2"},
        {"951B", u"B2"},
        {"957F", u"B2"},
        {"95FD", u"B2"},
        {"95", u"B1"},
        {"B1B2", u"B2"},
        {"C3A9 C3A9 C3A9 C3A9", u"B8"},
        // The second byte of an emoji neither starts a pair nor counts as a capital.
        {"F895 4141414141414141", u"B2 A8"},
        {"F941 41414141414141", u"B9"},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(outline(division::segmentsOf(test::hex(bytes))), expected.toString()) << bytes;
}

TEST(Segmentation, AnyBytesSurviveTheirSymbol)
{
    QRandomGenerator random(1);
    for (int i = 0; i < 300; ++i) {
        QByteArray text;
        while (text.size() < 100)
            text += test::randomText(QRMode(1 << random.bounded(4)), random.bounded(1, 10), random);
        const QImage symbol = test::symbolOf(test::recordOf(division::segmentsOf(text), 8, QRCodeModule::kLevelL));
        ASSERT_EQ(test::scannedBytes(symbol), text);
        ASSERT_EQ(QRCodeClass(true).Decode(symbol), text);
    }
}

} // namespace
