/*
 * Feeds payload texts to CheckZivoriSpecific and compares what it recognises with a compact line
 * for each kind. expectRecognised() runs a table of cases through recognised(), which encodes the
 * text as Shift_JIS, and fields() joins the values with "|" and adds the carrier. Contents with a
 * raw body are checked apart from that, on bytes instead of text. Expected values keep their
 * escape signs, because undoing escapes is a separate step.
 */
#include "platform/Encoding.h"
#include "platform/GifWriter.h"
#include "platform/Picture.h"
#include "reader/ReaderFixture.h"
#include "reader/payload/KeyedText.h"

using namespace reader;
using ZivoriDecodeModule::CheckZivoriSpecific;

namespace {

QString fields(const QStringList& values, Carrier career)
{
    // The carrier's numeric value is the index, so the names must stand in the order of the
    // enumerators.
    static const QStringList names{u"DoCoMo"_s, u"vodafone"_s, u"au"_s, u"Mix"_s};
    return values.join(u'|') + u" for "_s + names[static_cast<int>(career)];
}

/// All that is recognised in a text, as a line for each kind.
QString recognised(QStringView text)
{
    // A result that holds nothing but a content (kc) would give an empty text here, not "nothing".
    const auto found = CheckZivoriSpecific(platform::toShiftJis(text));
    if (!found)
        return u"nothing"_s;
    QStringList kinds;
    if (const auto& a = found->ka)
        kinds << fields({a->Name, a->NameSound, a->getTel(), a->getMail(), a->Jyusyo, a->Note}, a->career);
    if (const auto& p = found->kp)
        kinds << fields({p->Title, p->URL}, p->career);
    if (const auto& m = found->km)
        kinds << fields({m->Address, m->Subject, m->body}, m->career);
    if (const auto& s = found->ks)
        kinds << fields({s->ADF, s->Cmd, s->ParamName.join(u'/'), s->ParamValue.join(u'/')}, s->career);
    return kinds.join(u'\n');
}

void expectRecognised(std::initializer_list<std::pair<QStringView, QStringView>> cases)
{
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(recognised(text), expected.toString()) << text.toString().toStdString();
}

TEST(Payloads, AddressesAreReadLooselyInBothForms)
{
    // The values are name, sound, telephones, mail, address and note. In the MECARD form an empty
    // TEL keeps its place ("1,,2"); in the line form the numbers are put in order and the empty
    // TEL2 is dropped ("1,3"). A key is found even inside another value, as TEL:5 in the note.
    // MECARD together with lines such as MEMORY: or ADD: counts as Mix.
    expectRecognised({
        {u"MECARD:TEL:1;N:表,子;TEL:;TEL:2;SOUND:ﾋｮｳ;EMAIL:a~b@c;NOTE:n;;", u"表,子|ﾋｮｳ|1,,2|a~b@c||n for DoCoMo"},
        {u"x mecard:n:first N:second;", u"first ||||| for DoCoMo"},
        {u"MECARD:NOTE:call TEL:5;;", u"||5|||call TEL:5 for DoCoMo"},
        {u"MECARD:N:a;;\rMEMORY:one;\ntwo", u"a|||||one; for Mix"},
        {u"MECARD:N:a;;ADD:here;there\r\n", u"a||||here;there| for Mix"},
        {u"MEMORY:m;\r\nNAME1:a\nNAME2:b\rTEL3:3\r\nTEL2:\r\nTEL1:1\r\nMAIL2:x", u"a|b|1,3|x||m; for vodafone"},
        {u"MEMORY:\r\nADD:東京\r\n", u"||||東京| for au"},
        {u"NAME1:a\r\nN:b;", u"nothing"},
        {u"", u"nothing"},
    });
}

TEST(Payloads, ALineFormBookmarkIsOneHttpAddressAndNothingElse)
{
    // Even a line break after the address or a blank before it rules the bookmark out. The scheme
    // may be in capitals but comes back in small letters.
    expectRecognised({
        {u"HTTP://example.com/a;b", u"|http://example.com/a;b for vodafone"},
        {u"http://", u"nothing"},
        {u"http://example.com\r\n", u"nothing"},
        {u" http://example.com", u"nothing"},
        {u"http://example.com/?to=http://example.org", u"nothing"},
        {u"https://example.com", u"nothing"},
    });
}

TEST(Payloads, AnEscapedSemicolonDoesNotEndAnEscapedField)
{
    // Yen signs pair up from the left: after "c¥¥" the semicolon is free and ends the field, while
    // in "¥¥¥;" the third sign escapes it. TEL is not such a field and stops at its first
    // semicolon, which leaves "1¥".
    expectRecognised({
        {u"MECARD:N:a¥;b;SOUND:c¥¥;NOTE:¥¥¥;;TEL:1¥;;", u"a¥;b|c¥¥|1¥|||¥¥¥; for DoCoMo"},
        {u"MEBKM:TITLE:a¥;b;URL:http¥://c/¥;d;;", u"a¥;b|http¥://c/¥;d for DoCoMo"},
        {u"MATMSG:TO:a¥;;SUB:b¥;;BODY:c¥;\r\nd;;", u"a¥;|b¥;|c¥;\r\nd for DoCoMo"},
        {u"MAILTO:a¥;b;c\r\nSUBJECT:d¥;e\r\nBODY:f¥;\r\ng;h", u"a¥;b|d¥;e|f¥;\r\ng for vodafone"},
        {u"MATMSG:BODY:ends in ¥", u"||ends in ¥ for DoCoMo"},
    });
}

TEST(Payloads, AParameterSplitsAtItsFirstUnescapedCommaOnly)
{
    // "a¥,b,1,2,3" gives the name "a¥,b" and the value "1,2,3". A parameter without a comma gets
    // an empty value, so names and values keep matching positions. In the second case the values
    // end before the semicolon although a yen sign precedes it.
    expectRecognised({
        {u"LAPL:ADFURL:u¥;;CMD:c;PARAM:a¥,b,1,2,3;PARAM:bare;PARAM:c,x¥;y;;",
         u"u¥;|c|a¥,b/bare/c|1,2,3//x¥;y for DoCoMo"},
        {u"LAPL:PARAM:a,10¥;PARAM:b,20¥;;", u"||a/b|10¥/20¥ for DoCoMo"},
        {u"LAPL:CMD:c;;", u"|c|| for DoCoMo"},
    });
}

TEST(Payloads, TheAuLinesOfAMixPayloadDoNotLeakIntoTheDoCoMoFields)
{
    // The street comes from the au lines, as the MECARD has none, while the note is that of the
    // MECARD alone.
    expectRecognised({
        {u"MEMORY:Open: 9-5 Tel: 0\r\nADD:街\r\n\r\n--DOCOMO--\r\nMECARD:N:名;TEL:1;NOTE:Open¥: 9-5;;",
         u"名||1||街|Open¥: 9-5 for Mix"},
        {u"http://a/?url:b\r\n--DOCOMO--\r\nMEBKM:TITLE:t;URL:http¥://a/;;", u"t|http¥://a/ for Mix"},
        {u"MAILTO:a\r\nSUBJECT:s\r\nBODY:b\r\n--DOCOMO--\r\nMATMSG:TO:a;SUB:s;BODY:b;;", u"a|s|b for Mix"},
    });
}

TEST(Payloads, OneTextMayHoldSeveralKinds)
{
    EXPECT_EQ(recognised(u"MECARD:N:a;;MATMSG:TO:b;;"), u"a||||| for DoCoMo\nb|| for DoCoMo"_s);
    EXPECT_EQ(CheckZivoriSpecific("MECARD:N:a;;MATMSG:TO:b;;"_ba)->Type(), 5);
}

TEST(Payloads, AContentBodyIsAsManyRawBytesAsItsLengthSays)
{
    // Twelve bytes with a zero, a false BODY: key and a two-byte character that ends in the byte
    // of the yen sign; none of them may end or change the body.
    const QByteArray body = "\x00\xFF;BODY:\x83\x5C;;"_ba;
    // A length beyond the data, even one too large for an int, gives what there is. A negative or
    // unreadable one gives nothing, and "2px" counts as 2.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"10", body.first(10)}, {"99", body}, {"99999999999999", body}, {"-3", {}}, {"x", {}}, {"2px", body.first(2)},
    };
    for (const auto& [length, expected] : cases) {
        const auto content = ZivoriDecodeModule::CheckContentDoCoMo("cnts:TYPE:a/b;LNG:" + length + ";BODY:" + body);
        ASSERT_TRUE(content);
        EXPECT_EQ(content->Body, expected) << length.toStdString();
        EXPECT_EQ(content->Size, QString::fromLatin1(length));
    }
    // A single blank before CNTS: is enough for the content not to be recognised.
    EXPECT_FALSE(CheckZivoriSpecific(" CNTS:TYPE:a/b;LNG:1;BODY:x"_ba));
}

TEST(Payloads, OnlyAGifOrAJpegThatIsWhatItsTypeSaysGetsAPicture)
{
    const QByteArray gif = *platform::encodeGif(platform::newPicture({6, 4}));
    const QByteArray jpeg = test::pictureBytes("JPEG", {6, 4});
    const std::tuple<QByteArray, QByteArray, bool> cases[] = {
        {"IMAGE/GIF", gif, true},
        {"image/jpeg", jpeg, true},
        {"image/gif", jpeg, false},
        {"image/png", test::pictureBytes("PNG", {6, 4}), false},
    };
    for (const auto& [type, body, shown] : cases) {
        // The length exceeds each picture, so the whole rest is the body.
        const auto found = CheckZivoriSpecific("CNTS:TYPE:" + type + ";LNG:9999;BODY:" + body);
        // A null picture measures 0 × 0, whereas QSize() would be -1 × -1 and not compare equal.
        EXPECT_EQ(found->kc->Pic.size(), shown ? QSize(6, 4) : QSize(0, 0)) << type.toStdString();
    }
}

TEST(Payloads, UndoingEscapesLeavesAnyOtherYenSignAlone)
{
    // "¥¥" is used up as a pair and gives one sign, so the colon after it is plain text and not
    // the end of another escape.
    EXPECT_EQ(keyed::unescaped(u"¥:¥;¥,¥¥: ¥100 ¥"), u":;,¥: ¥100 ¥"_s);
}

} // namespace
