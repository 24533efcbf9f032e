#pragma once

#include "engine/QRCodeModule.h"

#include <QRandomGenerator>

// Texts and symbols for the tests of the engine and of what builds on it.
namespace test {

/// `count` characters drawn from all that the mode has.
QByteArray randomText(QRMode mode, qsizetype count, QRandomGenerator& random);

/// A record that still needs its `CreateCodeData`.
QRCodeModeClass recordOf(const QList<QRSegment>& segments, int version, int level);

/// Null if the record does not fit its version.
QImage symbolOf(QRCodeModeClass record, int mask = -1);

/// A symbol with sound error correction around any data codewords, which are cut or filled up with zeros.
QImage symbolOfCodewords(const QByteArray& dataCodewords, int version, int level, int mask);

/// Turns a dark pixel light, and a light one dark.
void flip(QImage& picture, QPoint pixel);

} // namespace test
