/*
 * Keeps decoded symbols by their position and answers questions about one of them or all together,
 * as target says. Records come in through Set, which begins a new set unless one is being
 * collected, stores the record, and then moves status and target. The text getters share joined
 * and the numeric ones share described, so the joined result and a missing part are dealt with
 * there. The payload is looked for once the data are whole, and GetRemakeCode later builds from
 * what was found.
 */
#include "reader/document/QRCodeStackClass.h"

#include "engine/Modes.h"
#include "platform/Encoding.h"
#include "platform/Literals.h"
#include "platform/Picture.h"

#include <QPainter>

#include <algorithm>

namespace reader {
namespace {

/// The first grid that has room for all.
QSize gridFor(qsizetype count)
{
    // Ordered by room, which is what makes the first match the smallest: 5 symbols pass over the
    // grids for 2 and 4 and take 3 by 2.
    static constexpr QSize kGrids[] = {{2, 1}, {2, 2}, {3, 2}, {3, 3}, {4, 3}};
    const auto* found =
        std::ranges::find_if(kGrids, [count](QSize grid) { return count <= grid.width() * grid.height(); });
    // The largest listed grid holds 12, so 13 symbols get 4 by 4, with room for 16.
    return found == std::end(kGrids) ? QSize(4, 4) : *found;
}

QImage contactSheet(const QList<QImage>& symbols)
{
    constexpr int kSide = 90;
    constexpr int kGap = 10;
    const QSize grid = gridFor(symbols.size());
    // Each cell brings the gap before it, and the extra gap closes the right and lower edges: 3 by
    // 2 gives 310 by 210 pixels.
    QImage sheet = platform::newPicture(grid * (kSide + kGap) + QSize(kGap, kGap));
    QPainter painter(&sheet);
    for (int k = 0; k < symbols.size(); ++k) {
        // Fills row by row: in three columns, symbol 4 goes to column 1, row 1, and is drawn at
        // (110, 110).
        const QPoint cell(k % grid.width(), k / grid.width());
        painter.drawImage(cell * (kSide + kGap) + QPoint(kGap, kGap),
                          platform::scaledSharply(symbols[k], {kSide, kSide}));
    }
    return sheet;
}

} // namespace

bool QRCodeStackClass::hasPlace(const QRCodeDataClass& record)
{
    // The total is the position of the last part, counted from 0, so equality is allowed: a set of
    // four has total 3 and positions 0 to 3.
    return record.qrcodePartitionNumber <= record.qrcodePartitionTotal;
}

bool QRCodeStackClass::Check(const QRCodeDataClass& record) const
{
    // The 1 turns the last position into a number of places. Set and this test must read the total
    // alike, or no second part would be accepted.
    return record.qrcodePartition && IsPartition() && hasPlace(record) && record.qrcodePartitionTotal + 1 == Total()
           && record.qrcodePartitionParity == parity;
}

void QRCodeStackClass::Set(const QString& file, const QRCodeDataClass& record)
{
    if (!hasPlace(record) || (m_status == Status::Collecting && !Check(record)))
        return;
    // After a single symbol or a complete set, any record with a place starts afresh, even one
    // that would pass Check. The old parts must go before the new places are made, because
    // resizing alone would keep them.
    if (m_status != Status::Collecting) {
        Reset();
        Reset(record.qrcodePartitionTotal);
        parity = record.qrcodePartitionParity;
    }
    // The index is in range: the places were made from this record's total just above, or Check
    // found the totals equal.
    m_parts[record.qrcodePartitionNumber] = {record, file};

    // A symbol outside a divided set leaves the status at Single, as Reset set it.
    if (record.qrcodePartition)
        m_status = Complete() ? Status::Complete : Status::Collecting;
    // Must come before the payload check, since GetDataWords reads through target. For a complete
    // set the check thus sees the data of all parts, not just the last one stored.
    target = m_status == Status::Complete ? kJoined : record.qrcodePartitionNumber;
    if (m_status != Status::Collecting)
        m_sic = ZivoriDecodeModule::CheckZivoriSpecific(GetDataWords());
}

void QRCodeStackClass::Reset()
{
    // The target stays as it was. It may then point at no place, which code answers with null.
    m_parts.clear();
    m_sic.reset();
    m_status = Status::Single;
}

void QRCodeStackClass::Reset(int last)
{
    m_parts.resize(last + 1);
}

const QRCodeDataClass* QRCodeStackClass::code(int position) const
{
    // The range is tested before the vector is touched. As kJoined is -1, it fails here, which is
    // how GetCode gives null for the joined result.
    const bool present = position >= 0 && position < Total() && m_parts[position].code;
    return present ? &*m_parts[position].code : nullptr;
}

int QRCodeStackClass::Count() const
{
    return static_cast<int>(std::ranges::count_if(m_parts, [](const Part& part) { return part.code.has_value(); }));
}

QString QRCodeStackClass::GetFile() const
{
    if (target == kJoined)
        return stackFile;
    // GetCode has proved that target is a valid index before it is used.
    return GetCode() ? m_parts[target].file : QString();
}

QString QRCodeStackClass::GetErrMsg() const
{
    return GetCode() ? GetCode()->errMsg : QString();
}

std::span<const QRCodeStackClass::Part> QRCodeStackClass::shownParts() const
{
    if (target == kJoined)
        return m_parts;
    // A single part becomes a span of length one, so joined can loop without asking which case it
    // has.
    return GetCode() ? std::span(m_parts).subspan(target, 1) : std::span<const Part>();
}

template <typename Text>
Text QRCodeStackClass::joined(Text QRCodeDataClass::*field) const
{
    Text all;
    for (const Part& part : shownParts()) {
        // Missing parts are skipped, so the joined data of an unfinished set close up over its
        // gaps, in order of position.
        if (part.code)
            all += *part.code.*field;
    }
    return all;
}

QByteArray QRCodeStackClass::GetDataWords() const
{
    return joined(&QRCodeDataClass::datawords);
}

QByteArray QRCodeStackClass::GetCodeWords() const
{
    return joined(&QRCodeDataClass::codewords);
}

QString QRCodeStackClass::GetEncodeMode() const
{
    return joined(&QRCodeDataClass::qrcodeEncodeMode);
}

int QRCodeStackClass::GetResultLength() const
{
    // Counts code points: a character that takes two UTF-16 units in a QString counts once.
    return static_cast<int>(GetResultWords().toUcs4().size());
}

int QRCodeStackClass::described(int QRCodeDataClass::*field, int fallback) const
{
    const QRCodeDataClass* record = code(target == kJoined ? 0 : target);
    return record ? record->*field : fallback;
}

int QRCodeStackClass::GetVersion() const
{
    return described(&QRCodeDataClass::qrcodeVersion, 0);
}

int QRCodeStackClass::GetModuleSize() const
{
    return described(&QRCodeDataClass::modules1Side, -1);
}

int QRCodeStackClass::GetErrorCorrect() const
{
    return described(&QRCodeDataClass::qrcodeErrorCorrect, 0);
}

int QRCodeStackClass::GetMasknumber() const
{
    return described(&QRCodeDataClass::maskNumber, -1);
}

QImage QRCodeStackClass::GetPicture() const
{
    if (target != kJoined)
        return GetCode() ? GetCode()->decodePic : QImage();
    return Count() == Total() ? contactSheet(pictures()) : QImage();
}

QList<QImage> QRCodeStackClass::pictures() const
{
    QList<QImage> all;
    // A null picture holds the place of a missing part, so an index in the list remains a
    // position.
    for (const Part& part : m_parts)
        all << (part.code ? part.code->decodePic : QImage());
    return all;
}

QString QRCodeStackClass::MakeInfoString(int position) const
{
    const QRCodeDataClass* record = code(position);
    if (!record)
        return {};
    // Each arg fills the lowest number left, so the calls must keep the order of the placeholders.
    // The level is held as a character code, hence the QChar.
    return u" 型: %1 (%2pixels) / 訂正レベル: %3 / マスク: %4 / 文字数: %5 / %6"_s.arg(record->qrcodeVersion)
        .arg(record->modules1Side)
        .arg(QChar(record->qrcodeErrorCorrect))
        .arg(record->maskNumber)
        .arg(record->datawords.size())
        .arg(QRCodeModule::GetEncodeModeName(record->qrcodeEncodeMode));
}

QImage QRCodeStackClass::MakeInfoPic() const
{
    const QString lines[] = {
        u"型: %1 (%2)"_s.arg(GetVersion()).arg(GetModuleSize()),
        u"訂正レベル: "_s + QChar(GetErrorCorrect()),
        u"マスク: %1"_s.arg(GetMasknumber()),
        u"文字数: %1"_s.arg(GetResultLength()),
        QRCodeModule::GetEncodeModeName(GetEncodeMode()),
    };
    constexpr int kTextSize = 10;
    constexpr QPoint kLineFeed(0, 12);
    QFont font;
    // A size in pixels keeps the text independent of the screen's resolution, as the picture has a
    // fixed size.
    font.setPixelSize(kTextSize);

    QImage picture = platform::newPicture({200, 36});
    QPainter painter(&picture);
    painter.setFont(font);
    for (QPoint origin(3, kTextSize); const QString& line : lines) {
        painter.drawText(origin, line);
        origin += kLineFeed;
    }
    return picture;
}

QByteArray QRCodeStackClass::GetRemakeCode() const
{
    // Without a result an empty object stands in, and the tests run through to the empty array.
    // Their order decides which kind wins when several are present.
    const ZivoriSpecificClass found = m_sic.value_or(ZivoriSpecificClass());
    if (found.ka)
        return found.ka->getCode();
    if (found.kp)
        return found.kp->getCode();
    if (found.km)
        return found.km->getCode();
    if (found.kc)
        return found.kc->getCode();
    if (found.ks)
        return found.ks->getCode();
    return found.kv ? found.kv->getCode().valueOr({}) : QByteArray();
}

QString QRCodeStackClass::CreateResultWords(const QByteArray& data)
{
    const std::optional<platform::TextEncoding> encoding = platform::guessJapaneseEncoding(data);
    // Latin-1 gives every byte value a character of the same number, so this way out cannot fail
    // and loses nothing.
    if (!encoding)
        return QString::fromLatin1(QByteArrayView(data));
    return encoding == platform::TextEncoding::ShiftJis ? platform::fromShiftJisWithTildes(data)
                                                        : platform::decodeText(data, *encoding);
}

} // namespace reader
