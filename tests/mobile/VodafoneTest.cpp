/*
 * Checks how VodafoneClass turns permissions and a list of typed items into a payload with
 * getCode() and reads it back with Check(). The layout is a six-byte header, a flag byte and then
 * the items, with one byte for the type, a big-endian two-byte length and the data. Further tests
 * edit the item list by index and compare the texts, pictures and names shown to the user.
 */
#include "mobile/VodafoneModule.h"
#include "platform/PictureCodec.h"
#include "support/Test.h"

using test::hex;
using Type = VodafoneItemType;

namespace {

const QByteArray kHeader = hex("0000 4A31 0200");

QByteArray payloadOf(const VodafoneClass& content)
{
    return content.getCode().valueOr("failed"_ba);
}

VodafoneClass parsed(const QByteArray& payload)
{
    VodafoneClass content;
    EXPECT_TRUE(content.Check(payload));
    return content;
}

} // namespace

TEST(Vodafone, EachPermissionHasTheSameBitInBothDirections)
{
    // A set bit forbids something, so the default object, which permits everything, has the flag
    // byte 00.
    const std::pair<VodafoneClass, const char*> cases[] = {
        {{}, "00"},
        {{.canSaveAll = false}, "80"},
        {{.canTransAll = false}, "40"},
        {{.canSaveMedia = false}, "08"},
        {{.canTransMedia = false}, "04"},
    };
    for (const auto& [content, flags] : cases) {
        EXPECT_EQ(payloadOf(content), kHeader + hex(flags));
        EXPECT_EQ(parsed(kHeader + hex(flags)), content) << flags;
    }
    // 33 sets just the four bits without a meaning here, and reading ignores them.
    EXPECT_EQ(parsed(kHeader + hex("33")), VodafoneClass());
}

TEST(Vodafone, ItemsAreWrittenAsTypeLengthAndData)
{
    VodafoneClass content;
    // Text is stored as Shift_JIS without escaping: 2 + 2 + 1 + 1 + 2 bytes give the length 0008.
    content.AddData(Type::Text, u"ﾐｶ表¥é\u301C"_s);
    content.AddData(Type::Text, hex("D0B6"));
    // Under the binary type a string is stored as UTF-8 instead, so 表 takes three bytes.
    content.AddData(Type::Binary, u"表"_s);
    // Only the low byte of the type is written: 300 is 012C, which leaves 2C. The length has two
    // bytes and keeps 012C whole.
    content.AddData(Type(300), QByteArray(300, 'x'));
    content.AddData(Type::HiddenUrl, VodafoneClass::MakeInvisivleURLString(u"u\u301C"_s, u"t"_s));
    EXPECT_EQ(payloadOf(content), kHeader + hex("00  02 0008 D0B6955C5C3F8160  02 0002 D0B6  08 0003 E8A1A8  2C 012C")
                                      + QByteArray(300, 'x') + hex("00 0014") + R"(<bc href="u~">t</bc>)");
}

TEST(Vodafone, TheLimitIsOnAnItemAndNotOnThePayload)
{
    // 65535 is the largest value that the two-byte length can hold. The items after it push the
    // payload beyond that size, which is allowed; one more byte in the first item is not.
    VodafoneClass content{.items = {{Type::Smaf, QByteArray(65535, 'a')}, {Type::Eva, "b"_ba}, {Type::Smd, {}}}};
    EXPECT_EQ(parsed(payloadOf(content)), content);
    content.items[0].data += 'a';
    EXPECT_FALSE(content.getCode());
}

TEST(Vodafone, CheckRefusesOtherPayloadsAndStopsAfterTheLastWholeItem)
{
    VodafoneClass untouched;
    // A header without its flag byte is refused too. A refusal leaves the object as it was.
    for (const QByteArray& other : {QByteArray(), kHeader, hex("0001 4A31 0200 CC"), hex("0000 4A31 0201 CC")})
        EXPECT_FALSE(untouched.Check(other));
    EXPECT_EQ(untouched, VodafoneClass());

    // The cuts fall after the type, inside the length and inside the data. In the last case the
    // length FFFF runs past the end, and the bytes behind it are not taken for a new item.
    for (const char* cutItem : {"08", "08 00", "08 0002 41", "08 FFFF 02 0000"}) {
        EXPECT_THAT(parsed(kHeader + hex("00 02 0001 61") + hex(cutItem)).items,
                    testing::ElementsAre(VodafoneItem{Type::Text, "a"_ba}));
    }
}

TEST(Vodafone, ItemsMoveToJustBeforeTheGivenOne)
{
    // The target counts positions before the move: 1 to 3 puts b in front of d and gives acbd. A
    // target equal to the count means the end, and other indexes outside the list change nothing.
    const std::tuple<int, int, QByteArray> cases[] = {
        {2, 2, "abcd"_ba}, {2, 3, "abcd"_ba},  {0, 4, "bcda"_ba}, {3, 1, "adbc"_ba},
        {1, 3, "acbd"_ba}, {0, -1, "abcd"_ba}, {3, 5, "abcd"_ba}, {4, 0, "abcd"_ba},
    };
    for (const auto& [from, to, expected] : cases) {
        VodafoneClass content;
        content.setListData({{u"2"_s, "a"_ba}, {u"2"_s, "b"_ba}, {u"2"_s, "c"_ba}, {u"2"_s, "d"_ba}});
        content.ChangeOrder(from, to);
        QByteArray order;
        for (const VodafoneItem& item : content.items)
            order += item.data;
        EXPECT_EQ(order, expected) << from << " to " << to;
    }
}

TEST(Vodafone, OnlyAnExistingItemIsReplacedOrRemoved)
{
    VodafoneClass content;
    content.setListData({{u"8"_s, "a"_ba}, {u"9"_s, "b"_ba}});
    // The index 2 is one past the last item, and both calls ignore it just as they ignore -1.
    for (const int outside : {-1, 2}) {
        content.SetData(outside, Type::Text, u"x"_s);
        content.Remove(outside);
    }
    // Replacing an item changes its type along with its data: the second one goes from 9 to 2.
    content.SetData(1, Type::Text, u"あ"_s);
    EXPECT_EQ(payloadOf(content), kHeader + hex("00  08 0001 61  02 0002 82A0"));
    content.Remove(0);
    EXPECT_EQ(payloadOf(content), kHeader + hex("00  02 0002 82A0"));
}

TEST(Vodafone, AnItemIsShownAsTextPictureOrHexDump)
{
    // QImage equality also compares the pixel format, so the picture must have the one that
    // decoding yields.
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QByteArray png = *platform::encodePicture(picture, PictureType::Png);
    // The third item claims to be a JPEG but holds PNG data. PicVisible goes by the type and
    // accepts it, while getPic returns a null picture.
    const VodafoneClass content{
        .items = {
            {Type::HiddenUrl, hex("955C 7E")}, {Type::Png, png}, {Type::Jpeg, png}, {Type(5), "ABCDEFG~\x01"_ba}}};

    EXPECT_EQ(content.getText(0), u"表~"_s);
    EXPECT_EQ(content.getText(1), QString());
    // A type without a display of its own is dumped eight bytes to a row, with the offset in
    // hexadecimal. The tilde, 7E, is shown as a dot like the control byte 01, and dashes fill the
    // unused places.
    EXPECT_EQ(content.getText(3), u"00000: 4142 4344 4546 477E :ABCDEFG.\r00008: 01-- ---- ---- ---- :.-------"_s);
    for (int i = 0; i < content.items.size(); ++i) {
        EXPECT_EQ(content.getPic(i), i == 1 ? picture : QImage());
        EXPECT_EQ(content.PicVisible(i), i == 1 || i == 2);
        EXPECT_EQ(content.getTextFont(i), i == 3 ? u"Courier"_s : u"System"_s);
    }
}

TEST(Vodafone, TypesAndPermissionsAreNamed)
{
    using namespace VodafoneModule;
    EXPECT_EQ(GetVodafoneDataTypeName(Type(0)), u"URL non-display"_s);
    EXPECT_EQ(GetVodafoneDataTypeName(Type(8), Wording::Japanese), u"バイナリー"_s);
    EXPECT_EQ(GetVodafoneDataTypeName(Type(1)), u"？ (#1)"_s);

    // The two kinds get opposite settings, so a mix-up of data and media, or of saving and
    // transferring, would change the texts.
    const VodafoneClass content{.canTransAll = false, .canSaveMedia = false};
    EXPECT_EQ(SaveAndTransOfDataAndMedia(content, PermissionKind::Data), u"保存可・転送不可"_s);
    EXPECT_EQ(SaveAndTransOfDataAndMedia(content, PermissionKind::Media), u"保存不可・転送可"_s);
}
