#pragma once

#include "platform/Result.h"

#include <QDateTime>
#include <QImage>

namespace NivUtil {

/// For a picture format's name ("JPEG"): its extension (".jpg"), its declared file type ("image/jpeg") and its
/// four-character file type code. Each is empty for an unknown name.
QString GetFileExtension(QStringView format);
QString GetFilterType(QStringView format);
QString GetMacFileType(QStringView format);

/// The user's short date and short time, run together without blanks and punctuation.
QString GetDateFileName(const QDateTime& moment = QDateTime::currentDateTime());

/// Whether both blocks exist and hold the same bytes.
bool NivCompMemoryBlock(const Result<QByteArray>& a, const Result<QByteArray>& b);

QByteArray NivDuplicateMemoryBlock(QByteArrayView block);

/// The whole file.
Result<QByteArray> NivXReadAsMemory(const QString& path);

/// Replaces the file in one step. An empty block is refused, so this never empties a file.
Result<> NivXWriteMemory(const QString& path, QByteArrayView block);

/// Replaces the file, in one step, by an interlaced GIF of one image with 256 colours chosen for the picture.
Result<> NivSaveAsGIF(const QString& path, const QImage& picture);

} // namespace NivUtil
