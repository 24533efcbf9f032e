/*
 * These tests check the readers and writers of the maker's files without a window: documents,
 * previous data, preferences and window position, along with document labels and the folder of
 * recent copies. Inputs are put together byte by byte with the builders from Fields.h, so an error
 * shared by a reader and its writer can't cancel out. The copies are tested on files in a scratch
 * folder with fixed modification times.
 */
#include "maker/Fields.h"
#include "maker/persist/PreviousData.h"
#include "maker/persist/QrDocument.h"
#include "maker/persist/RecentCopies.h"
#include "maker/persist/WindowPosition.h"
#include "maker/settings/DocumentLabels.h"
#include "maker/settings/PreferClass.h"
#include "support/Scratch.h"

#include <QDateTime>

using namespace maker;
using namespace test;
using testing::ElementsAre;

namespace {

// Four flags, the item count 1, then the item: type 8, size 2 and its bytes, which have their
// length in front once more. A stored 1 means false in memory: 1, 0, 0, 1 reads as false, true,
// true, false.
const QByteArray kVodafonePage = ints({1, 0, 0, 1, 1, 8, 2}) + record(hex("00 FF"));

// In order: format number 1, seven settings, one carrier for each of the seven edit types, the
// shown edit type 2, then the pages by type. Unlike in a document, the pages have no summary line.
// The pair k and v is filled up to 16 with empty ones, and the last byte is the automatic update.
const QByteArray kPreviousData =
    ints({1, 2, 3, 4, 5, 6, 7, 0}) + ints({0, 3, 2, 1, 0, 0, 1}) + ints({2}) + strings({"free"})
    + strings({"n", "r", "t", "m", "p", "memo"}) + strings({"title", "url"}) + strings({"to", "subject", "body"})
    + strings({"audio/midi"}) + record(hex("4D FF")) + ints({3, 1, 2, 5}) + '\1' + strings({"adf", "cmd", "k", "v"})
    + strings({"", ""}).repeated(15) + kVodafonePage + '\0';

/// The items that the preferences have in every version, after the first two.
QByteArray commonPreferences(int recentCount)
{
    // The numbers differ from one another, and so do the strings, so two fields read in the wrong
    // order would show.
    return strings({"8BIM"}) + ints({50}) + strings({"name"}) + ints({3}) + strings({"1"}) + ints({1}) + strings({"2"})
           + ints({2}) + strings({"-", "3"}) + ints({4, recentCount});
}

// Bytes after the end must be ignored, while each shorter beginning, down to the empty one, must
// be refused. It therefore needs input without optional trailing fields.
template <typename Parser>
void expectOnlyTheWholeToParse(const QByteArray& bytes, Parser parse)
{
    EXPECT_TRUE(parse(bytes + "tail"));
    for (qsizetype size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(parse(bytes.first(size))) << size << " of " << bytes.size() << " bytes";
}

void putCopy(const ScratchFolder& folder, const QString& name, int second)
{
    QFile file(folder.write(name, {}));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Set by hand because files written in quick succession could otherwise share a time and leave
    // their order to chance.
    ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(1'000'000 + second), QFile::FileModificationTime));
}

} // namespace

TEST(Formats, AFileThatEndsEarlyIsUnreadableAsAWhole)
{
    const auto document = [](QByteArrayView bytes) { return bool(parseQrDocument(bytes)); };
    expectOnlyTheWholeToParse(documentOf(6, 1, strings({"summary"}) + kVodafonePage), document);
    // Versions 2 and 1 have shorter heads and are read in their own way, so each needs its own
    // run.
    expectOnlyTheWholeToParse(ints({2}) + kUsualSettings + ints({0, 0}) + strings({"text"}), document);
    expectOnlyTheWholeToParse(ints({1, 0, 1, 2, 0}) + strings({"text"}), document);
    expectOnlyTheWholeToParse(kPreviousData, [](QByteArrayView bytes) { return parsePreviousData(bytes); });
    expectOnlyTheWholeToParse(ints({1, 2, 3, 4, 5}) + hex("00 01"), parseWindowPosition);
    expectOnlyTheWholeToParse(ints({48, 0}) + commonPreferences(5) + ints({0, 0, 0, 0}) + '\0',
                              [](QByteArrayView bytes) { return parsePreferences(bytes); });

    // The bytes hold exactly one item, an empty one of type 8. The counts are negative, one too
    // high, and so high that reserving room for them in advance would be a problem.
    for (const int count : {-1, 2, 0x7FFFFFFF})
        EXPECT_FALSE(document(documentOf(6, 1, strings({""}) + ints({0, 0, 0, 0, count, 8, 0, 0})))) << count;
    // The same bytes with 2 as the format number are refused.
    EXPECT_FALSE(parsePreviousData(ints({2}) + kPreviousData.mid(4)));
}

TEST(Formats, NumbersOutOfRangeKeepTheChoiceOrFallBack)
{
    // These values differ from the usual ones, so a kept choice can be told apart from a fallback.
    DocumentState base{.settings = {2, 3, {DivisionType::ByVersion, 4, 5, 6, 7}}};
    base.mode.mZivoriType[int(EditType::Mail)] = Carrier::Au;
    base.contents.vodafone.canSaveAll = false;
    const auto read = [&](const QByteArray& body) {
        // Each of the seven settings is just outside its range or, like -1 and 5, plainly invalid.
        return parseQrDocument(kUsualHead + ints({4, 9, 41, 40, 16, -1, 5}) + body, base).valueOr({}).state;
    };

    const DocumentState mail = read(ints({3, 4}) + strings({"", "to", "", ""}));
    // Level, mask and the four numbers keep the values of base. The division type 5 does not keep
    // ByVersion but falls back to BeyondVersion.
    EXPECT_EQ(mail.settings, (SymbolSettings{2, 3, {DivisionType::BeyondVersion, 4, 5, 6, 7}}));
    // Carrier 4 does not exist, so Mail keeps the one set in base.
    EXPECT_EQ(mail.mode.carrier(), Carrier::Au);
    // Edit type 7 does not exist either; its page is read as free text.
    EXPECT_EQ(read(ints({7, 0}) + strings({"text"})).contents.freeText.text, u"text"_s);
    // The third empty string serves as the empty file contents, since strings and byte records
    // have the same layout. The four numbers after it are all refused and leave the defaults.
    EXPECT_EQ(read(ints({4, 0}) + strings({"", "", ""}) + ints({5, 10, 9, -1}) + '\1').contents.file.options,
              ContentOptions());

    // The flags 2 and -1 are neither 0 nor 1 and keep the choices of base: false, written as 1,
    // and true, written as 0. The size 999 disagrees with the three bytes that follow; the
    // record's own length wins, and 3 is written.
    const DocumentState items = read(ints({6, 1}) + strings({""}) + ints({2, -1, 1, 0, 1, 8, 999}) + record("abc"));
    EXPECT_TRUE(serializeQrDocument(items).endsWith(ints({1, 0, 1, 0, 1, 8, 3}) + record("abc")));
}

TEST(Formats, EachPresetFlagGuardsItsOwnPart)
{
    DocumentState base;
    base.mode.show(EditType::Mail);
    const auto read = [&](const char* flags) {
        // Level 3, mask 8, division numbers 1 to 4, undivided, then edit type 2 and carrier 2 with
        // a bookmark page. Each differs from base, which shows Mail.
        const QByteArray body = ints({3, 8, 1, 2, 3, 4, 0, 2, 2}) + strings({"t/u", "t", "u"});
        return parseQrDocument(ints({33}) + strings({"name"}) + hex(flags) + body, base).valueOr({}).state;
    };
    const auto expectChange = [&](const char* flags, const std::function<void(DocumentState&)>& change) {
        DocumentState expected = base;
        change(expected);
        EXPECT_EQ(read(flags), expected) << flags;
    };
    // Without the edit type flag, the carrier goes to the type shown in base, Mail with index 3,
    // and not to the bookmark of the file.
    expectChange("01 00 00 00 00 00", [](DocumentState& state) { state.mode.mZivoriType[3] = Carrier::Au; });
    // Contents alone change nothing, as their edit type is not taken over; the last check sets
    // both flags and gets the URL.
    expectChange("00 01 00 00 00 00", [](DocumentState&) {});
    expectChange("00 00 01 00 00 00", [](DocumentState& state) { state.mode.editType = EditType::Bookmark; });
    expectChange("00 00 00 01 00 00", [](DocumentState& state) { state.settings.level = 3; });
    expectChange("00 00 00 00 01 00", [](DocumentState& state) { state.settings.mask = 8; });
    expectChange("00 00 00 00 00 01", [](DocumentState& state) {
        state.settings.division = {DivisionType::Undivided, 1, 2, 3, 4};
    });
    EXPECT_EQ(read("00 01 01 00 00 00").contents.bookmark.url, u"u"_s);
}

TEST(Formats, ThePreviousDataHoldEveryPage)
{
    const DocumentState expected{
        .settings = {2, 3, {DivisionType::Undivided, 4, 5, 6, 7}},
        .mode = {EditType::Bookmark,
                 {Carrier::DoCoMo, Carrier::Mix, Carrier::Au, Carrier::Vodafone, Carrier::DoCoMo, Carrier::DoCoMo,
                  Carrier::Vodafone}},
        .contents = {{u"free"_s},
                     {u"n"_s, u"r"_s, u"t"_s, u"m"_s, u"p"_s, u"memo"_s},
                     {u"title"_s, u"url"_s},
                     {u"to"_s, u"subject"_s, u"body"_s},
                     {{u"audio/midi"_s, hex("4D FF")}, {3, 1, 2, 5, true}},
                     {u"adf"_s, u"cmd"_s, {{{u"k"_s, u"v"_s}}}},
                     {false, true, true, false, {{VodafoneItemType::Binary, hex("00 FF")}}}},
        .autoUpdate = false,
    };
    EXPECT_EQ(parsePreviousData(kPreviousData), expected);
    // Compared in both directions, so that a field missing from the reader or the writer is
    // noticed.
    EXPECT_EQ(serializePreviousData(expected), kPreviousData);
}

TEST(Formats, PreferencesOfEveryVersionAreWrittenAsVersion48)
{
    const auto rewritten = [](const QByteArray& bytes) {
        return serializePreferences(parsePreferences(bytes).value());
    };
    const QByteArray common = commonPreferences(5);
    const QByteArray reserved = strings({"x", "y", "z"});
    const QByteArray head = ints({48, 7}) + common;
    // Version 1 has two more strings after the second number, which are dropped. Versions 1 and 2
    // lack the items at the end, which get 0, three empty strings and a set last byte.
    EXPECT_EQ(rewritten(ints({1, 7}) + strings({"a", "b"}) + common), head + ints({0, 0, 0, 0}) + '\1');
    EXPECT_EQ(rewritten(ints({2, 7}) + common), head + ints({0, 0, 0, 0}) + '\1');
    // Version 33 adds a number, which is kept, and three strings, which are written back empty:
    // the three zeros are their lengths.
    EXPECT_EQ(rewritten(ints({33, 7}) + common + ints({1}) + reserved), head + ints({1, 0, 0, 0}) + '\1');
    // An unknown higher version is read like 48 and not refused, and its last byte is kept.
    EXPECT_EQ(rewritten(ints({99, 7}) + common + ints({1}) + reserved + '\0'), head + ints({1, 0, 0, 0}) + '\0');

    const PreferClass read = parsePreferences(ints({2, 0}) + commonPreferences(0)).value();
    EXPECT_EQ(read.exportSettings,
              (ExportSettings{2, 3, 4, u"name"_s, 1, u"-"_s, u"1"_s, u"2"_s, u"3"_s, 50, u"8BIM"_s}));
    // A count of 0 is replaced by 20.
    EXPECT_EQ(read.mResentCount, 20);
}

TEST(Formats, AWindowMustLieWithinTheWorkAreaOfOneScreen)
{
    // The first screen has a bar of 24 pixels at its top and one of 28 at its bottom.
    const QList<QRect> workAreas{{0, 24, 1000, 748}, {1000, 0, 700, 600}};
    // For a window of 600 by 500, the first area allows x from 0 to 400 and y from 24 to 272 (24 +
    // 748 - 500); the second allows x from 1000 to 1100. At 700 the window would lie across both
    // screens. The last corner would overflow an int if the width were simply added.
    const std::pair<QPoint, bool> corners[] = {
        {{0, 24}, true},    {{0, 23}, false},  {{400, 272}, true},  {{400, 273}, false}, {{401, 100}, false},
        {{700, 50}, false}, {{1000, 0}, true}, {{1100, 100}, true}, {{1101, 0}, false},  {{0x7FFFFFFF, 30}, false},
    };
    for (const auto& [corner, fits] : corners)
        EXPECT_EQ(CheckWindowPos(corner, {600, 500}, workAreas), fits) << corner.x() << ", " << corner.y();
}

TEST(Labels, TellKindCarrierAndSummaryOnOneLine)
{
    const auto versionOne = [](int version, int type, int carrier, const char* content) {
        return ints({version, 0, 0, type, carrier}) + strings({content});
    };
    // A line break of any kind becomes one space, and commas vanish from summaries of the newer
    // format but stay in version 1, where the separator is found in capitals too. An unknown
    // carrier leaves the brackets empty, and an unknown edit type loses the start of the label.
    // The bookmark without its URL is an error even though its summary is readable.
    const std::pair<QByteArray, QString> labels[] = {
        {documentOf(0, 2, strings({"a\r\nb\rc\nd,e"})), u"【フリー(般)】 a b c de"_s},
        {documentOf(2, 2, strings({"t,/u", "t,", "u"})), u"【ページ(Ａ)】 t/u"_s},
        {documentOf(3, 9, strings({"s", "", "", ""})), u"【メール()】 s"_s},
        {documentOf(6, 3, strings({"s"}) + kVodafonePage), u"【特　別(ボ)】 s"_s},
        {documentOf(9, 3, strings({"s"})), u"(混)】 s"_s},
        {versionOne(1, 0, 1, "a,<SEPARATOR>b"), u"【フリー(＆)】 a,/b"_s},
        {versionOne(7, 1, 3, "n"), u"【電話帳(混)】 n"_s},
        {versionOne(1, 4, 4, "n"), u"()】 n"_s},
        {documentOf(2, 0, strings({"s", "t"})), u"【エラー】"_s},
        {{}, u"【エラー】"_s},
    };
    for (const auto& [document, label] : labels)
        EXPECT_EQ(PreferModule::labelOfDocument(document), label);
}

TEST(Labels, OfMoreThan100CharactersAreCutTo100Bytes)
{
    // The prefix has 9 characters in 21 bytes.
    const QString prefix = u"【フリー(般)】 "_s;
    const auto labelOf = [](int length) {
        return PreferModule::labelOfDocument(documentOf(0, 0, record(QString(length, u'あ').toUtf8())));
    };
    // With the prefix, 91 characters make exactly 100 and stay whole. One more makes 101, and the
    // cut is then by bytes: 100 - 21 leaves 79, room for 26 characters of 3 bytes, and the split
    // 27th is dropped.
    EXPECT_EQ(labelOf(91), prefix + QString(91, u'あ'));
    EXPECT_EQ(labelOf(92), prefix + QString(26, u'あ'));
}

TEST(RecentCopies, TheOldestGoFirstAndThoseOfOneSecondByNumber)
{
    const ScratchFolder folder;
    putCopy(folder, u"notes.QRC"_s, 3);
    putCopy(folder, u"50.txt"_s, 0);
    putCopy(folder, u"11.qrc"_s, 1);
    for (const QString& name : {u"10.qrc"_s, u"9.qrc"_s, u"8.qrc"_s})
        putCopy(folder, name, 2);

    // Of five copies, 11.qrc goes as the oldest and 8.qrc as the lowest number within the same
    // second. notes.QRC counts as a copy despite its name and capitals; 50.txt does not.
    EXPECT_THAT(RecentCopies(folder.path(), 3).prune(),
                ElementsAre(folder.path(u"9.qrc"_s), folder.path(u"10.qrc"_s), folder.path(u"notes.QRC"_s)));
    ASSERT_TRUE(RecentCopies(folder.path(), 3).add("new").written);
    // Adding removes 9.qrc to stay at three. The new copy is 11.qrc, one above 10, so the 50 of
    // the text file has no influence on the number.
    EXPECT_THAT(folder.names(), ElementsAre(u"10.qrc"_s, u"11.qrc"_s, u"50.txt"_s, u"notes.QRC"_s));
    EXPECT_EQ(folder.read(u"11.qrc"_s), "new"_ba);
}

TEST(RecentCopies, ACopyThatCannotBeWrittenDeletesNoOlderOne)
{
    const ScratchFolder folder;
    for (int number = 1; number <= 3; ++number)
        putCopy(folder, u"%1.qrc"_s.arg(number), number);
    {
        const FullDisk full;
        // The folder is already at its limit of 3, so a successful write would have cost the
        // oldest copy. Deleting before writing would lose it here for nothing.
        EXPECT_FALSE(RecentCopies(folder.path(), 3).add("new").written);
    }
    EXPECT_THAT(folder.names(), ElementsAre(u"1.qrc"_s, u"2.qrc"_s, u"3.qrc"_s));
}

TEST(RecentCopies, TheNumberAfterTheLargestPossibleIsAFreeOne)
{
    const ScratchFolder folder;
    putCopy(folder, u"1.qrc"_s, 0);
    // This number does not fit into 32 bits, so counting on from it is no option; the new copy
    // takes the free number 2.
    putCopy(folder, u"99999999999.qrc"_s, 1);
    ASSERT_TRUE(RecentCopies(folder.path(), 5).add("new").written);
    EXPECT_THAT(folder.names(), ElementsAre(u"1.qrc"_s, u"2.qrc"_s, u"99999999999.qrc"_s));
}
