/*
 * Sends payloads through the whole chain, from the edit classes over symbols and picture files to
 * the reader, and checks that each lands on its page with the right texts. Each builder returns a
 * Trip, which pairs a payload with the expected page and controls; allTrips() gathers them,
 * exported() turns a payload into files along one Road, and FromTheMaker drops these on a new
 * window. Expected texts keep their escapes, written with ¥, because the pages show fields as they
 * stand in the payload. A last test reads symbols made by libqrencode, so that the decoder is also
 * held against a foreign encoder.
 */
#include "engine/Symbols.h"
#include "export/PictureExporter.h"
#include "export/Sheet.h"
#include "mobile/EmojiTags.h"
#include "platform/GifWriter.h"
#include "platform/Picture.h"
#include "reader/ReaderFixture.h"

#include <qrencode.h>

using reader::ResultPage;
using RoundTrip = test::Reader;

namespace {

// One payload and what the reader must make of it. The fields need not name every control of the
// page.
struct Trip {
    QByteArray payload;
    ResultPage page;
    std::vector<std::pair<const char*, QString>> fields; ///< What each control must show.
};

constexpr Carrier kCarriers[] = {Carrier::DoCoMo, Carrier::Vodafone, Carrier::Au, Carrier::Mix};

// Mix payloads carry the DoCoMo form beside others, so texts that exist only in that form, or are
// escaped only there, are expected for both carriers.
bool hasDocomoForm(Carrier carrier)
{
    return carrier == Carrier::DoCoMo || carrier == Carrier::Mix;
}

// Free text has no fields and therefore no escapes: the ¥ and the semicolon must come back exactly
// as they went in, for each carrier.
Trip freeText(Carrier carrier)
{
    const QString text = u"表示ソフト ¥100; ﾊﾝｶｸ ~ABC 0123456789\n二行目のテキストです。"_s;
    return {ZivoriQRCodeUtilities::ConvertEmojiMoji(text, carrier), ResultPage::Text, {{"EditField1", text}}};
}

// Several values share one control, joined by bare commas, while a comma inside a value is
// escaped: 東京都1,2 shows as 東京都1¥,2. The postal address is expected only where the au form is
// present. The note shows escapes only with the DoCoMo form, so a Mix entry must give the address
// of the one and the note of the other.
Trip address(Carrier carrier, MixLayout layout = MixLayout::Separated)
{
    const ZivoriAddressClass entry{.Jyusyo = u"東京都1,2"_s,
                                   .Mail = {u"a@example.com"_s, u"b@example.com"_s},
                                   .Name = u"山田;表"_s,
                                   .Note = u"Open: 9-5; ¥"_s,
                                   .NameSound = u"ﾔﾏﾀﾞ"_s,
                                   .Tel = {u"0311"_s, u"0322"_s},
                                   .career = carrier,
                                   .mixType = layout};
    const bool hasAuForm = carrier == Carrier::Au || carrier == Carrier::Mix;
    return {entry.getCode(),
            ResultPage::Address,
            {{"AddressNameEF", u"山田¥;表"_s},
             {"AddressYomiEF", u"ﾔﾏﾀﾞ"_s},
             {"AddressTelEF", u"0311,0322"_s},
             {"AddressMailEF", u"a@example.com,b@example.com"_s},
             {"AddressAddressEF", hasAuForm ? u"東京都1¥,2"_s : QString()},
             {"AddressMemoEF", hasDocomoForm(carrier) ? u"Open¥: 9-5¥; ¥¥"_s : entry.Note}}};
}

// Without the DoCoMo form the title is lost and the address shows bare. With it, both are escaped:
// a=1;b=2 becomes a=1¥;b=2.
Trip bookmark(Carrier carrier)
{
    const ZivoriPageClass page{u"例;ページ"_s, u"http://www.example.com/~user/index.html?a=1;b=2"_s, carrier};
    const bool docomo = hasDocomoForm(carrier);
    return {page.getCode(),
            ResultPage::Bookmark,
            {{"PageTitleEF", docomo ? u"例¥;ページ"_s : QString()},
             {"PageUrlEF", docomo ? u"http¥://www.example.com/~user/index.html?a=1¥;b=2"_s : page.URL}}};
}

// The expectation does not depend on the carrier: the fields and their escapes are the same for
// all four. The line break in the body is not escaped.
Trip mail(Carrier carrier)
{
    return {ZivoriMailClass{u"to@example.com"_s, u"Re: 件名"_s, u"一行目;\n二行目"_s, carrier}.getCode(),
            ResultPage::Mail,
            {{"MailAddressEF", u"to@example.com"_s},
             {"MailSubjectEF", u"Re¥: 件名"_s},
             {"MailBodyEF", u"一行目¥;\n二行目"_s}}};
}

Trip content(Carrier carrier)
{
    ZivoriContentClass file{.career = carrier};
    // A real GIF, because the size field also gives the 12x9 pixels, which the reader can learn
    // only by decoding the body. The data must be set before getCode().
    file.setData(u"image/gif"_s, *platform::encodeGif(platform::newPicture({12, 9})));
    return {file.getCode(),
            ResultPage::Content,
            {{"ContentTypeEF", u"image/gif"_s}, {"ContentSizeEF", u"%1 bytes / 12x9 pixels"_s.arg(file.Body.size())}}};
}

Trip appli(Carrier carrier)
{
    // Names and values are parallel lists, paired by position into rows of name|value. The comma
    // is escaped in the name but not in the value, so a,b with 1,2 shows as a¥,b|1,2.
    const ZivoriAppliClass launch{
        u"http://example.com/a.jam"_s, u"起動;"_s, {u"a,b"_s, u"c"_s}, {u"1,2"_s, u"値"_s}, carrier};
    return {launch.getCode(),
            ResultPage::Appli,
            {{"AppliAdfEF", u"http¥://example.com/a.jam"_s},
             {"AppliCmdEF", u"起動¥;"_s},
             {"AppliParamLB", u"a¥,b|1,2\nc|値"_s}}};
}

Trip items()
{
    // One right is withdrawn from each group, a different one each time, so swapped labels would
    // be noticed.
    VodafoneClass data{.canTransAll = false, .canSaveMedia = false};
    data.AddData(VodafoneItemType::Text, u"日本語の、少し長めのテキスト"_s);
    // Ends in two unprintable bytes, one of them zero: the list must show a dot for each and not
    // stop at the zero.
    data.AddData(VodafoneItemType::Smaf, "MMMD\x00\xFF"_ba);
    return {*data.getCode(),
            ResultPage::VodafoneData,
            {{"VfRightAll", u"保存可・転送不可"_s},
             {"VfRightMedia", u"保存不可・転送可"_s},
             {"VfLb", u"テキスト|日本語の、少し長めのテキスト\nSMAF|MMMD.."_s},
             {"VfEdit", u"日本語の、少し長めのテキスト"_s}}};
}

// Gives 26 trips: six kinds for each of four carriers, the item data, which has no carrier, and
// one address in the interleaved layout besides the default one.
QList<Trip> allTrips()
{
    QList<Trip> trips{items(), address(Carrier::Mix, MixLayout::Interleaved)};
    for (const Carrier c : kCarriers)
        trips << freeText(c) << address(c) << bookmark(c) << mail(c) << content(c) << appli(c);
    return trips;
}

// The ways a payload travels to the reader. The order must match kRoadNames and the values of the
// instantiation, since the test names are looked up by index.
enum class Road { Undivided, PartsOutOfOrder, Folder, AnimatedGif, Sheet };
constexpr const char* kRoadNames[] = {"Undivided", "PartsOutOfOrder", "Folder", "AnimatedGif", "Sheet"};

/// Exports a payload as the maker does, and gives what the user would drop on the reader.
QStringList exported(const QByteArray& payload, Road road, const PictureExporter& exporter, const QDir& folder)
{
    const QList<QImage> symbols =
        road == Road::Undivided ? QList{test::symbolOf(payload)} : test::dividedSymbolsOf(payload);
    const QList<QImage> cells = exporting::cellsOf(symbols, Qt::white);
    if (road == Road::AnimatedGif) {
        // The extension is in capitals, so the reader must not depend on its case.
        const QString file = folder.filePath(u"set.GIF"_s);
        EXPECT_TRUE(exporter.SaveQRAsGIFPicture(file, cells, 200));
        return {file};
    }
    if (road == Road::Sheet) {
        const QString file = folder.filePath(u"sheet"_s + platform::pictureTypeInfo(exporter.type).extension);
        // Rounds up, so an odd last cell gets a row of its own: five cells in two columns need
        // three rows.
        const int down = int(cells.size() + 1) / 2;
        const Sheet sheet{.cells = cells, .across = 2, .down = down, .columnGap = 3, .rowGap = 5, .margin = 2};
        EXPECT_TRUE(exporter.SaveAsFormatPicture(file, sheet.picture()));
        return {file};
    }
    QStringList files;
    for (const QImage& cell : cells) {
        // The number of files so far serves as the name, so each file is unique in the folder and
        // numbered in the order of the parts.
        files << folder.filePath(QString::number(files.size()) + platform::pictureTypeInfo(exporter.type).extension);
        EXPECT_TRUE(exporter.SaveAsFormatPicture(files.last(), cell));
    }
    // Puts the first part at the end: 0, 1, 2 arrives as 1, 2, 0, so the beginning of the payload
    // is missing until the last file.
    if (road == Road::PartsOutOfOrder)
        files.move(0, files.size() - 1);
    return road == Road::Folder ? QStringList{folder.path()} : files;
}

struct FromTheMaker : test::Reader, testing::WithParamInterface<Road> {};

TEST_P(FromTheMaker, EveryEditTypeOfEveryCarrierComesBackOnItsPage)
{
    for (int number = 0; const Trip& trip : allTrips()) {
        SCOPED_TRACE(testing::PrintToString(trip.payload));
        // The picture types and the zooms take turns.
        ++number;
        // Six types and five zooms have no common factor, so a pair recurs only after 30 trips and
        // the 26 here all differ. The first trip uses type 1 and zoom 2, as the number is raised
        // beforehand.
        const PictureExporter exporter{.type = platform::kPictureTypes[number % 6], .zoom = 1 + number % 5};
        // A folder for each trip, because the Folder road drops the folder itself and would bring
        // along the files of earlier trips.
        const test::ScratchFolder files;
        renewWindow();

        ASSERT_TRUE(test::dropFiles(window, exported(trip.payload, GetParam(), exporter, files.path())));
        EXPECT_EQ(page(), trip.page);
        for (const auto& [control, expected] : trip.fields)
            EXPECT_EQ(text(control), expected) << control;
        // The parts of a set must all have gone into the one window instead of opening more.
        EXPECT_EQ(test::shownWindows<reader::Window1>().size(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, FromTheMaker,
                         testing::Values(Road::Undivided, Road::PartsOutOfOrder, Road::Folder, Road::AnimatedGif,
                                         Road::Sheet),
                         [](const auto& road) { return kRoadNames[road.index]; });

// libqrencode stores one byte for each module, row by row, with the colour in the lowest bit, 1
// for dark. With a width of 21, index 22 is column 1 of row 1. The other bits are masked off
// because they only describe the module's role.
QImage pictureOf(const QRcode& code)
{
    QImage picture = platform::newPicture({code.width, code.width});
    for (int i = 0; i < code.width * code.width; ++i)
        picture.setPixelColor(i % code.width, i / code.width, code.data[i] & 1 ? Qt::black : Qt::white);
    return QRCodeModule::CreateClipQRCode(picture, true, 3);
}

TEST_F(RoundTrip, SymbolsAndSetsOfLibqrencodeAreRead)
{
    // The title is 漢字 in Shift_JIS bytes. Version 0 lets the library pick the smallest symbol that
    // fits.
    QRcode* symbol =
        QRcode_encodeString("MEBKM:TITLE:\x8A\xBF\x8E\x9A;URL:0123456789012;;", 0, QR_ECLEVEL_Q, QR_MODE_KANJI, 1);
    window->DecodeQRcode(pictureOf(*symbol));
    QRcode_free(symbol);
    // The title, address and correction level are joined into one string, hence the Q at its end.
    EXPECT_EQ(text("PageTitleEF") + text("PageUrlEF") + text("ErrCrrST"), u"漢字0123456789012Q"_s);

    // In 8-bit mode it cuts wherever a symbol is full, and after the "x" that is inside a character.
    const QByteArray bytes = 'x' + "\x95\x5C"_ba.repeated(100);
    QRcode_List* set = QRcode_encodeString8bitStructured(bytes.constData(), 1, QR_ECLEVEL_L);
    QList<QImage> parts;
    // Prepending reverses the set, so the reader gets the last part first.
    for (const QRcode_List* entry = set; entry; entry = entry->next)
        parts.prepend(pictureOf(*entry->code));
    QRcode_List_free(set);
    ASSERT_GT(parts.size(), 10);
    for (const QImage& part : parts)
        window->DecodeQRcode(part);
    // Comes out right only if the bytes of all parts are joined before they are decoded; decoded
    // part by part, the split characters would be lost.
    EXPECT_EQ(text("EditField1"), u'x' + u"表"_s.repeated(100));
}

} // namespace
