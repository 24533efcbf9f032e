#pragma once

#include "platform/ByteStream.h"

#include <QColor>
#include <QImage>

// The records that settings files and documents share. Reading a record that does not fit into the bytes left fails the
// reader and gives an empty value.
namespace NivUtil {

/// An Int32 byte count and the text in UTF-8.
void NivWriteString(ByteWriter& stream, QStringView text);
QString NivReadString(ByteReader& stream);

/// The string record around bytes that are no text.
void NivWriteBytes(ByteWriter& stream, QByteArrayView bytes);
QByteArray NivReadBytes(ByteReader& stream);

/// Red, green and blue, a byte each.
void NivWriteColor(ByteWriter& stream, const QColor& colour);
QColor NivReadColor(ByteReader& stream);

/// Int32 width and height, then the colour of each pixel of the flattened picture, row by row. A null picture is 0 × 0.
void NivWritePicture(ByteWriter& stream, const QImage& picture);
QImage NivReadPicture(ByteReader& stream);

} // namespace NivUtil
