/*
 * Turns tab-separated text files into emoji records and looks them up by key. A file is brought
 * into Shift_JIS, decoded, split into rows by the carrier's column layout, and made into records
 * whose bytes go into payloads. The result is stored for the whole program on first use, and
 * replaceEmojiTables swaps it as a whole. The DoCoMo and au tables are also read from the
 * program's resources, and that copy limits which of their keys findEmoji accepts.
 */
#include "mobile/EmojiTables.h"

#include "mobile/PayloadText.h"
#include "platform/Bundle.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/Literals.h"
#include "platform/Text.h"

#include <algorithm>
#include <optional>

namespace ZivoriQRCodeUtilities {

namespace {

constexpr auto kDocomoFile = "EmojiCodeDocomo.txt"_L1;
constexpr auto kAuFile = "EmojiCodeAu.txt"_L1;
constexpr std::array kVodafoneFiles{"EmojiCodeVodafone1.txt"_L1, "EmojiCodeVodafone2.txt"_L1};

constexpr char kEscape = 0x1B;
constexpr char kShiftIn = 0x0F;

/// Where a carrier's table has what, counted from 0. The number is always first.
struct Columns {
    int carrierNumber;
    int name;
    int key;
    int code;
};

Columns columnsOf(Carrier owner)
{
    if (owner == Carrier::DoCoMo)
        return {.carrierNumber = 0, .name = 2, .key = 4, .code = 3};
    if (owner == Carrier::Au)
        return {.carrierNumber = 2, .name = 3, .key = 5, .code = 4};
    return {.carrierNumber = 0, .name = 3, .key = 1, .code = 2};
}

// QrUnknownToSJIS comes first because the decoder expects Shift_JIS, while a table file may be in
// another encoding. A failed read goes on as no bytes.
QString readTable(const QDir& folder, const QString& name)
{
    return platform::fromShiftJisWithTildes(QrUnknownToSJIS(platform::readFile(folder.filePath(name)).valueOr({})));
}

QList<EmojiCodeClass> recordsOf(Carrier owner, const QString& table)
{
    QList<EmojiCodeClass> records;
    for (const EmojiRow& row : parseEmojiTable(owner, table)) {
        const QByteArray code = platform::toShiftJis(row.code);
        // For vodafone a code of three ASCII characters becomes five bytes, ESC before it and SI
        // after it. The other carriers keep hex digits here.
        records.append({.id = QString::number(row.number),
                        .Name = row.name.isEmpty() ? "?"_ba : platform::toShiftJis(row.name),
                        .Disp = platform::toShiftJis(row.key),
                        .Data = owner == Carrier::Vodafone ? kEscape + code + kShiftIn : code});
    }
    return records;
}

const EmojiCodeClass* findIn(const QList<EmojiCodeClass>& records, QByteArrayView key)
{
    // The first match wins, so a key in both vodafone files gives the first file's record. The
    // pointer leads into the list and lasts only while the list is unchanged.
    const auto found = std::ranges::find_if(
        records, [key](const EmojiCodeClass& emoji) { return emoji.Disp.compare(key, Qt::CaseInsensitive) == 0; });
    return found == records.end() ? nullptr : &*found;
}

/// Empty until the first use. The program has one event thread, which alone reads and replaces the tables.
std::optional<EmojiTables>& storedTables()
{
    static std::optional<EmojiTables> tables;
    return tables;
}

} // namespace

EmojiTables EmojiTables::read(const QDir& folder)
{
    // The pages are filled first, since the vodafone records below are parsed from them.
    EmojiTables tables{.vodafonePages = {readTable(folder, kVodafoneFiles[0]), readTable(folder, kVodafoneFiles[1])}};
    tables.docomo = recordsOf(Carrier::DoCoMo, readTable(folder, kDocomoFile));
    tables.au = recordsOf(Carrier::Au, readTable(folder, kAuFile));
    tables.vodafone =
        recordsOf(Carrier::Vodafone, tables.vodafonePages[0]) + recordsOf(Carrier::Vodafone, tables.vodafonePages[1]);
    return tables;
}

const EmojiTables& emojiTables()
{
    std::optional<EmojiTables>& tables = storedTables();
    if (!tables)
        tables = EmojiTables::read(platform::bundleFolder());
    return *tables;
}

void replaceEmojiTables(EmojiTables tables)
{
    // A pointer that findEmoji returned earlier leads into the old lists, so it must not be kept
    // across this call.
    storedTables() = std::move(tables);
}

const EmojiCodeClass* findEmoji(Carrier owner, QByteArrayView key)
{
    const EmojiTables& tables = emojiTables();
    if (owner == Carrier::Vodafone)
        return findIn(tables.vodafone, key);
    // A table file can change the name or the code of an emoji, but cannot add one that the palette does not know.
    const EmojiCodeClass* emoji = findIn(owner == Carrier::DoCoMo ? tables.docomo : tables.au, key);
    // The key is put in capitals because contains minds the case, which findIn does not: e63e is
    // looked for as E63E.
    return emoji && builtInEmojiTable(owner).contains(QString::fromLatin1(key).toUpper()) ? emoji : nullptr;
}

QList<EmojiRow> parseEmojiTable(Carrier owner, const QString& text)
{
    const Columns columns = columnsOf(owner);
    QList<EmojiRow> rows;
    for (const QString& line : platform::fields(platform::withLineEnds(text, u"\n"_s), u"\n")) {
        const QStringList cells = platform::fields(line, u"\t");
        // Drops a line with too few cells too, as value gives an empty string past the end. What
        // remains has a first cell, so first() below is valid.
        if (cells.value(columns.code).isEmpty())
            continue;
        rows.append({.number = platform::leadingInteger(cells.first()),
                     .carrierNumber = cells.value(columns.carrierNumber),
                     .name = cells.value(columns.name),
                     .key = cells.value(columns.key),
                     .code = cells.value(columns.code)});
    }
    return rows;
}

const QString& builtInEmojiTable(Carrier owner)
{
    // Everything here is read on the first call, whatever the owner, and replaceEmojiTables does
    // not touch it.
    static const QDir builtIn(u":/emoji"_s);
    static const QString docomo = readTable(builtIn, kDocomoFile);
    static const QString au = readTable(builtIn, kAuFile);
    static const QString none;
    if (owner == Carrier::DoCoMo)
        return docomo;
    return owner == Carrier::Au ? au : none;
}

} // namespace ZivoriQRCodeUtilities
