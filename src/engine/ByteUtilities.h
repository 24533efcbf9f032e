#pragma once

// General helpers for bits, bytes and comma-separated lists. A field that is no number counts as 0.

#include <QByteArray>
#include <QList>
#include <QString>

namespace QRCodeModule {

/// Copies `count` bytes. Both ranges must lie inside their arrays.
void ArrayCopy(QByteArrayView source, qsizetype sourceOffset, QByteArray& target, qsizetype targetOffset,
               qsizetype count);

/// The low 8 bits of each field.
QByteArray NewByteMemoryBlock(const QString& list);

/// Resizes `array` to `count` elements, then appends one for each field.
void SetIntegerArray(QList<int>& array, const QString& list, qsizetype count);

/// The same for Booleans: only the field "true", in any case, is true.
void SetBooleanArray(QList<bool>& array, const QString& list, qsizetype count);

/// The number whose bit k is element k, cut to the bits of `mask`.
int BoolArrayToInt(const QList<bool>& bits, int mask);

/// "1" or "0" for each element.
QString BoolArrayToBitStr(const QList<bool>& bits);

/// Shifts to the left by a positive `places`, and to the right, keeping the sign, by a negative one.
int ShiftInt32(int value, int places);
int ShiftUInt8(int value, int places);

} // namespace QRCodeModule
