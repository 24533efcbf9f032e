/*
 * Pins down the exact bytes that getCode() of the address, page, mail, appli and content classes
 * produces. For the first three, expectPayloads sets carrier numbers 0 to 4 in turn and compares a
 * docomo record, a vodafone form, an au form, a mix of au and docomo, and an empty result. The
 * other tests build one object and check the interleaved layout, the splitting of lists, the
 * choice of a data source and the conversion of foreign bytes to Shift_JIS.
 */
#include "mobile/EmojiTables.h"
#include "mobile/PayloadText.h"
#include "mobile/ZivoriAddressClass.h"
#include "mobile/ZivoriAppliClass.h"
#include "mobile/ZivoriContentClass.h"
#include "mobile/ZivoriMailClass.h"
#include "mobile/ZivoriPageClass.h"
#include "support/Scratch.h"
#include "support/Test.h"

using namespace ZivoriQRCodeUtilities;
using test::hex;

namespace {

using Payload = testing::Test;

// Half-width katakana, a letter that Shift_JIS lacks, a wave dash, two emoji, and a kanji that ends in the byte 5C.
const QString kHard = u"ﾐｶé\u301C&#xE63E;\\uE481表"_s;
// The docomo emoji becomes its two-byte code F89F, and the au emoji becomes text in brackets, 5B
// 8149 5D. The é turns into 3F, a question mark.
const QByteArray kHardForDocomo = hex("D0B6 3F 8160 F89F 5B81495D 955C");
// Neither emoji is vodafone's own, so both become bracketed text: 5B 90B0 82EA 5D reads [晴れ].
const QByteArray kHardForVodafone = hex("D0B6 3F 8160 5B90B082EA5D 5B81495D 955C");
const QByteArray kHardForAu = hex("D0B6 3F 8160 5B90B082EA5D F659 955C");

const QByteArray kSeparator = "\r\n--DOCOMO--\r\n"_ba;

// The content is taken by value, so the carrier set in the loop does not reach the caller's
// object.
template <typename Content>
void expectPayloads(Content content, const QByteArray& docomo, const QByteArray& vodafone, const QByteArray& au)
{
    // The mix is the au form, the separator and then the docomo record. Carrier number 4 yields no
    // bytes.
    const QByteArray expected[] = {docomo, vodafone, au, au + kSeparator + docomo, {}};
    for (int carrier = 0; carrier < std::ssize(expected); ++carrier) {
        content.career = Carrier(carrier);
        EXPECT_EQ(content.getCode(), expected[carrier]) << "carrier " << carrier;
    }
}

} // namespace

TEST_F(Payload, AnAddressEscapesEachFieldAsItsCarrierWants)
{
    // The yen sign becomes the byte 5C, the same as a backslash, and is therefore doubled like
    // one.
    ZivoriAddressClass entry{.Jyusyo = u"j,:"_s, .Name = u"n:;,¥"_s, .Note = u"m,;"_s, .NameSound = u"s,\\"_s};
    entry.Tel = {u"1:,"_s, u""_s, u"3"_s, u"4"_s};
    entry.Mail = {u"a;"_s, u"b"_s, u"c"_s, u"d"_s};
    // The line form holds three numbers and three addresses, so the fourth of each is dropped,
    // while the empty second number keeps its place as TEL2. Numbers and addresses are escaped
    // here but not in the docomo record; for the note it is the other way round.
    const QByteArray lines = "MEMORY:m,;\r\nNAME1:n\\:\\;,\\\\\r\nNAME2:s,\\\\\r\nTEL1:1\\:\\,\r\nTEL2:\r\nTEL3:3\r\n"
                             "MAIL1:a\\;\r\nMAIL2:b\r\nMAIL3:c\r\n"_ba;
    // Jyusyo appears only in the au form, as the final ADD line.
    expectPayloads(entry,
                   R"(MECARD:N:n\:\;,\\;SOUND:s,\\;TEL:1:,;TEL:;TEL:3;TEL:4;)"
                   R"(EMAIL:a;;EMAIL:b;EMAIL:c;EMAIL:d;NOTE:m\,\;;;)"_ba,
                   lines, lines + "ADD:j\\,\\:\r\n");
}

TEST_F(Payload, EachFormCarriesTheEmojiOfItsOwnCarrier)
{
    expectPayloads(ZivoriAddressClass{.Name = kHard}, "MECARD:N:" + kHardForDocomo + ";;",
                   "MEMORY:\r\nNAME1:" + kHardForVodafone + "\r\n", "MEMORY:\r\nNAME1:" + kHardForAu + "\r\n");
    expectPayloads(ZivoriPageClass{.URL = kHard}, "MEBKM:URL:" + kHardForDocomo + ";;", kHardForVodafone, kHardForAu);
    expectPayloads(ZivoriMailClass{.body = kHard}, "MATMSG:BODY:" + kHardForDocomo + ";;", "BODY:" + kHardForVodafone,
                   "BODY:" + kHardForAu);
}

TEST_F(Payload, AReadingThatIsAlsoValidUtf8IsNotConvertedTwice)
{
    // D0 B6 is two half-width katakana in Shift_JIS but also one Cyrillic letter in UTF-8. A
    // second conversion that guessed the encoding would change these bytes.
    const QByteArray lines = "MEMORY:\r\nNAME2:\xD0\xB6\r\n"_ba;
    expectPayloads(ZivoriAddressClass{.NameSound = u"ﾐｶ"_s}, "MECARD:SOUND:\xD0\xB6;;"_ba, lines, lines);
}

TEST_F(Payload, EmptyFieldsAreLeftOut)
{
    // The MEMORY line is written even for an empty note, unlike the other fields.
    expectPayloads(ZivoriAddressClass(), "MECARD:;"_ba, "MEMORY:\r\n"_ba, "MEMORY:\r\n"_ba);
    expectPayloads(ZivoriPageClass(), "MEBKM:;"_ba, {}, {});
    expectPayloads(ZivoriMailClass{.Subject = u"s"_s}, "MATMSG:SUB:s;;"_ba, "SUBJECT:s\r\n"_ba, "SUBJECT:s\r\n"_ba);
}

TEST_F(Payload, TheInterleavedLayoutPutsTheDocomoRecordOnTheSecondLine)
{
    ZivoriAddressClass entry{.Name = kHard, .career = Carrier::Mix, .mixType = MixLayout::Interleaved};
    EXPECT_EQ(entry.getCode(), "MEMORY:\r\nMECARD:N:" + kHardForDocomo + ";;\r\nNAME1:" + kHardForAu + "\r\n");

    entry.Name.clear();
    // The record goes in after the first line break of the text, so a break inside the note splits
    // the note around it.
    entry.Note = u"a\r\nb"_s;
    EXPECT_EQ(entry.getCode(), "MEMORY:a\r\nMECARD:NOTE:a\r\nb;;\r\nb\r\n"_ba);
}

TEST_F(Payload, NumbersAndAddressesAreSplitAtCommasWithoutSpaces)
{
    ZivoriAddressClass entry;
    // Ordinary and ideographic spaces are dropped, but a tab stays. The final comma leaves an
    // empty third number.
    entry.setTel(u"1 23,45\u30006\t,"_s);
    entry.setMail(u" "_s);
    EXPECT_EQ(entry.getTel(), u"123,456\t,"_s);
    EXPECT_THAT(entry.Mail, testing::ElementsAre(u""_s));
    // Blank text gives one empty entry, as the mail above shows, whereas a default-constructed
    // argument empties the list.
    entry.setTel({});
    EXPECT_THAT(entry.Tel, testing::IsEmpty());
}

TEST_F(Payload, OnlyDocomoEscapesABookmarkButAllEscapeAMail)
{
    // Vodafone and au carry the bare URL without the title. The %2 must come out literally, which
    // chained QString::arg calls would not ensure.
    expectPayloads(ZivoriPageClass{u"a;b,%2"_s, u"x:y;"_s}, R"(MEBKM:TITLE:a\;b\,%2;URL:x\:y\;;;)"_ba, "x:y;"_ba,
                   "x:y;"_ba);
    // The body comes last and gets no line end of its own.
    const QByteArray lines = "MAILTO:a\\,b\r\nSUBJECT:s\\:\r\nBODY:1\n\\\\"_ba;
    expectPayloads(ZivoriMailClass{u"a,b"_s, u"s:"_s, u"1\n\\"_s}, "MATMSG:TO:a\\,b;SUB:s\\:;BODY:1\n\\\\;;"_ba, lines,
                   lines);
}

TEST_F(Payload, AnAppliKeepsTagsAndValuesButNoWaveDash)
{
    ZivoriAppliClass appli;
    EXPECT_EQ(appli.getCode(), "LAPL:ADFURL:;CMD:;;"_ba);

    // Both the wave dash and the full-width tilde become a plain tilde. The 5C that ends 表 is not
    // doubled, but the one from the yen sign is.
    appli = {.ADF = u"x:y\u301C\uFF5E"_s, .Cmd = u"[(d)E63E]ﾐｶé表¥"_s, .ParamName = {u"old"_s}, .ParamValue = {u"1"_s}};
    // The new list replaces the old parameter. An entry without a name is dropped, one without a
    // value is kept, and only names are escaped.
    appli.setParam({{u"a,b"_s, u"c,d;e"_s}, {u""_s, u"nameless"_s}, {u"q"_s, u""_s}});
    EXPECT_EQ(appli.getCode(),
              R"(LAPL:ADFURL:x\:y~~;CMD:[(d)E63E])" + hex("D0B6 3F 955C 5C5C") + R"(;PARAM:a\,b,c,d;e;PARAM:q,;;)");
}

TEST_F(Payload, ContentComesByteForByteFromTheFirstSourceGiven)
{
    const test::ScratchFolder folder;
    const QString file = folder.write(u"melody"_s, "file"_ba);
    const QByteArray bytes = hex("00 3B 5C FF 8160");

    ZivoriContentClass content;
    EXPECT_EQ(content.getCode(), "CNTS:TYPE:;LNG:;BODY:;;"_ba);
    // The bytes win over the block and the file. LNG counts bytes, here 6, and nothing in the body
    // is escaped.
    content.setData(u"image/gif"_s, bytes, "block"_ba, file);
    EXPECT_EQ(content.getCode(), "CNTS:TYPE:image/gif;LNG:6;BODY:" + bytes + ";;");
    // An empty block still counts as given, so the file is not read.
    content.setData(u"a"_s, {}, QByteArray(), file);
    EXPECT_EQ(content.getCode(), "CNTS:TYPE:a;LNG:0;BODY:;;"_ba);
    content.setData(u"b"_s, {}, std::nullopt, file);
    // A missing file, or no source at all, changes the type but keeps the body read before.
    content.setData(u"c"_s, {}, std::nullopt, folder.path(u"missing"_s));
    content.setData(u"d"_s, {});
    EXPECT_EQ(content.getCode(), "CNTS:TYPE:d;LNG:4;BODY:file;;"_ba);
}

TEST_F(Payload, OutsideBytesAreConvertedOnlyIfTheyAreAnotherEncoding)
{
    EXPECT_EQ(QrUnknownToSJIS("表"_ba), hex("955C"));
    // None of these is non-empty UTF-8, so they come back unchanged.
    for (const QByteArray& bytes : {hex("955C F340"), hex("FF 00 FF"), QByteArray()})
        EXPECT_EQ(QrUnknownToSJIS(bytes), bytes);
}
