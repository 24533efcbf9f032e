#pragma once

#include "engine/QRCodeModeClass.h"

namespace division {

/// The most compact mode that holds one Shift_JIS character, of one or two bytes.
QRMode GetCharMode(QByteArrayView character);

/// Cuts a text into runs of one mode, and merges those too short to be worth a segment into their neighbours. Any
/// bytes will do: what is not valid Shift_JIS is 8-bit.
QList<QRSegment> segmentsOf(const QByteArray& text);

} // namespace division
