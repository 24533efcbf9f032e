// Draws the palette's sheets from the rows of the emoji tables.
// usage: draw_emoji_sheets TABLE-FOLDER TARGET-FOLDER

#include "mobile/EmojiTables.h"
#include "mobile/palette/EmojiSheets.h"
#include "platform/Files.h"
#include "platform/Literals.h"
#include "platform/Picture.h"
#include "platform/PictureCodec.h"
#include "platform/Text.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

using namespace ZivoriQRCodeUtilities;

namespace {

constexpr auto kEmojiFamily = "Noto Color Emoji"_L1;
constexpr auto kLabelFamily = "Noto Sans CJK JP"_L1;

/// The width of the emoji font's bitmaps.
constexpr int kMasterSide = 136;

/// What stands for one emoji: its Unicode equivalent, or else a short text.
struct Motif {
    // May hold several code points, such as a digit and its keycap mark. It is not drawn if there
    // is a label, unless it is a single space.
    QString equivalent;
    QString label;
};

/// By the carrier's name and the key.
using Motifs = QHash<std::pair<QString, QString>, Motif>;

struct Table {
    // Has to match the first column of the picture list, because it is half of the key into
    // Motifs.
    QString carrierName;
    QList<EmojiCodeClass> rows;
};

Table tableOf(Carrier owner)
{
    const EmojiTables& tables = emojiTables();
    if (owner == Carrier::DoCoMo)
        return {u"docomo"_s, tables.docomo};
    // Any carrier other than the first two gets the vodafone table.
    return owner == Carrier::Au ? Table{u"au"_s, tables.au} : Table{u"vodafone"_s, tables.vodafone};
}

// Each line has four cells separated by tabs: carrier, key, hexadecimal code points separated by
// spaces, and label. Missing cells read as empty, and a repeated key replaces the earlier entry.
Motifs parseMotifs(const QByteArray& list)
{
    Motifs motifs;
    for (const QString& line : platform::fields(QString::fromUtf8(list), u"\n")) {
        const QStringList cells = platform::fields(line, u"\t");
        std::u32string points;
        // "31 20E3" becomes the two code points U+0031 and U+20E3. They are collected as 32-bit
        // values because many emoji lie beyond 16 bits; the conversion below makes the surrogate
        // pairs.
        for (const QString& point : platform::fields(cells.value(2), u" "))
            points += static_cast<char32_t>(point.toUInt(nullptr, 16));
        motifs.insert({cells.value(0), cells.value(1)}, {QString::fromStdU32String(points), cells.value(3)});
    }
    return motifs;
}

/// False unless the font has one glyph for the whole sequence.
bool drawEmoji(QPainter& painter, const QString& sequence)
{
    QFont font(kEmojiFamily);
    font.setPixelSize(kMasterSide);
    // Otherwise Qt would quietly take a missing glyph from another font, and the check below would
    // not notice.
    font.setStyleStrategy(QFont::NoFontMerging);
    QTextLayout layout(sequence, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    const QList<QGlyphRun> runs = layout.glyphRuns();
    // Glyph 0 is the font's sign for a missing character. More than one glyph means that the font
    // does not join the sequence, which would then be drawn as separate pictures.
    if (runs.size() != 1 || runs[0].glyphIndexes().size() != 1 || runs[0].glyphIndexes().contains(0))
        return false;
    // Centres the line vertically; one taller than 136 pixels gets a negative offset and is cut
    // equally above and below.
    layout.draw(&painter, {0, (kMasterSide - line.height()) / 2});
    return true;
}

/// White letters on a tile, like the font's own lettered emoji.
void drawLabel(QPainter& painter, const QString& label)
{
    constexpr QRgb kTileColour = 0x2F6FBF;
    constexpr qreal kTileMargin = 8;
    constexpr qreal kTileRadius = 20;
    constexpr qreal kLetterRoom = 100;

    QFont font(kLabelFamily);
    font.setPixelSize(kMasterSide);
    font.setBold(true);
    QPainterPath letters;
    letters.addText(0, 0, font, label);
    const QRectF bounds = letters.boundingRect();
    // Measures the letters' outlines and fits the longer side to 100 pixels, so bounds of 200 x 80
    // are halved to 100 x 40. The tile is 136 - 2 * 8 = 120 wide, which leaves at least 10 on each
    // side.
    const qreal scale = kLetterRoom / std::max(bounds.width(), bounds.height());
    const QRectF tile = QRectF(0, 0, kMasterSide, kMasterSide) - (QMarginsF() + kTileMargin);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kTileColour));
    painter.drawRoundedRect(tile, kTileRadius, kTileRadius);
    // The origin goes to the tile's centre before scaling, and the letters are centred on the
    // origin, so the scale does not shift them. The painter stays transformed afterwards.
    painter.translate(tile.center());
    painter.scale(scale, scale);
    painter.fillPath(letters.translated(-bounds.center()), Qt::white);
}

/// Large, to be scaled down into any cell. Null for what cannot be drawn.
QImage masterPicture(const Motif& motif)
{
    QImage picture = platform::newPicture({kMasterSide, kMasterSide});
    // A space is a valid emoji with nothing to draw, so it gives an empty picture and not the null
    // one that counts as a failure.
    if (motif.equivalent.size() == 1 && motif.equivalent[0].isSpace())
        return picture;

    QPainter painter(&picture);
    if (!motif.label.isEmpty())
        drawLabel(painter, motif.label);
    else if (!drawEmoji(painter, motif.equivalent))
        return {};
    painter.end();
    return picture;
}

Result<> writeSheet(const sheets::GridPage& page, const sheets::Sheet& sheet, const Motifs& motifs, const QDir& target)
{
    QImage picture = platform::newPicture(sheet.size(page.rows));
    QPainter painter(&picture);
    const Table table = tableOf(page.owner);
    for (const EmojiCodeClass& emoji : table.rows) {
        // Page numbers run on from firstNumber: if that is 100, emoji 105 goes into cell 5. The
        // table may cover more than this page, so rows outside it are skipped.
        const int cell = emoji.id.toInt() - page.firstNumber;
        if (cell < 0 || cell >= page.cellCount())
            continue;
        // An emoji that is not in the list gives an empty motif, which has no glyph, and so ends
        // in the failure below.
        const QImage master = masterPicture(motifs.value({table.carrierName, QString::fromLatin1(emoji.Disp)}));
        if (master.isNull())
            return Failure{u"no picture for %1's emoji %2"_s.arg(table.carrierName, emoji.id)};
        const QRect place = sheet.cell(cell);
        painter.drawImage(place, master.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    painter.end();

    const Result<QByteArray> bytes = platform::encodePicture(picture, PictureType::Png);
    if (!bytes)
        return bytes.failure();
    return platform::writeFile(target.filePath(sheet.pictureName() + u".png"_s), *bytes);
}

Result<> writeSheets(const QDir& tables, const QDir& target)
{
    for (const QLatin1StringView family : {kEmojiFamily, kLabelFamily}) {
        // Qt would silently substitute another font, and the sheets would come out wrong without
        // an error.
        if (!QFontDatabase::hasFamily(family))
            return Failure{u"the font %1 is not installed"_s.arg(family)};
    }
    const Result<QByteArray> list = platform::readFile(tables.filePath(u"EmojiPictures.txt"_s));
    if (!list)
        return list.failure();
    const Motifs motifs = parseMotifs(*list);
    // Has to come before the loop, because tableOf() reads the tables that are set here.
    replaceEmojiTables(EmojiTables::read(tables));

    for (const sheets::GridPage& page : sheets::kGridPages) {
        QList<sheets::Sheet> wanted{page.grid, page.grid.doubled()};
        // The picture name is also the file name, so a preview that shares the grid's name uses
        // the grid's file and must not overwrite it.
        if (page.preview.pictureName() != page.grid.pictureName())
            wanted << page.preview << page.preview.doubled();
        for (const sheets::Sheet& sheet : wanted) {
            // The first failure ends the run; sheets written before it stay in the folder.
            if (Result<> written = writeSheet(page, sheet, motifs, target); !written)
                return written;
        }
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts need a window system, but the build may have no display.
    qputenv("QT_QPA_PLATFORM", "offscreen"_ba);
    // Takes effect only if set before the application object exists.
    QGuiApplication::setDesktopSettingsAware(false);
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        qCritical("usage: draw_emoji_sheets TABLE-FOLDER TARGET-FOLDER");
        return 2;
    }
    if (const Result<> written = writeSheets(arguments[1], arguments[2]); !written) {
        qCritical("draw_emoji_sheets: %s", qPrintable(written.reason()));
        return 1;
    }
    return 0;
}
