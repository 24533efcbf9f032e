/*
 * Converts between bit lists, byte blocks, numbers and comma-separated text, with shifts that are
 * defined for any distance.
 */
#include "engine/ByteUtilities.h"

#include "platform/Text.h"

#include <algorithm>

namespace QRCodeModule {
namespace {

constexpr int kIntBits = 32;

} // namespace

void ArrayCopy(QByteArrayView source, qsizetype sourceOffset, QByteArray& target, qsizetype targetOffset,
               qsizetype count)
{
    // As many bytes go as come, so the target keeps its length.
    target.replace(targetOffset, count, source.sliced(sourceOffset, count));
}

QByteArray NewByteMemoryBlock(const QString& list)
{
    QByteArray bytes;
    for (const QString& field : platform::fields(list, u","))
        bytes.append(char(platform::leadingInteger(field)));
    return bytes;
}

void SetIntegerArray(QList<int>& array, const QString& list, qsizetype count)
{
    array.resize(count);
    for (const QString& field : platform::fields(list, u","))
        array.append(platform::leadingInteger(field));
}

void SetBooleanArray(QList<bool>& array, const QString& list, qsizetype count)
{
    array.resize(count);
    for (const QString& field : platform::fields(list, u","))
        array.append(field.compare(u"true", Qt::CaseInsensitive) == 0);
}

int BoolArrayToInt(const QList<bool>& bits, int mask)
{
    int number = 0;
    for (int k = 0; k < bits.size(); ++k)
        number |= ShiftInt32(bits[k], k);
    return number & mask;
}

QString BoolArrayToBitStr(const QList<bool>& bits)
{
    QString text;
    for (const bool bit : bits)
        text.append(bit ? u'1' : u'0');
    return text;
}

int ShiftInt32(int value, int places)
{
    // Shifting 64 bits by 64 or more is undefined. A distance of 32 already gives the final
    // result: 0 to the left, and 0 or -1 to the right.
    places = std::clamp(places, -kIntBits, kIntBits);
    return int(places > 0 ? qint64(value) << places : qint64(value) >> -places);
}

int ShiftUInt8(int value, int places)
{
    // The cut follows the shift, so higher bits can move in: 0x180 by -1 gives 0xC0.
    return ShiftInt32(value, places) & 0xFF;
}

} // namespace QRCodeModule
