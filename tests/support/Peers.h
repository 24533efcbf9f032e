#pragma once

#include <QImage>
#include <QList>

#include <optional>

// Independent programs that judge what ours produce.
namespace test {

struct ScannedSymbol {
    QByteArray bytes;
    int position = -1; ///< From 0 within a divided set; -1, like the two below, for a single symbol.
    int total = -1;
    int parity = -1;
};

/// What zxing-cpp reads in a picture of one symbol, at any scale and with or without a quiet zone.
std::optional<ScannedSymbol> scanWithZxing(const QImage& picture);

/// The bytes of `scanWithZxing`; empty if it finds no symbol.
QByteArray scannedBytes(const QImage& picture);

/// The file that ImageMagick writes as the last of its arguments, with this extension; empty if it fails.
QByteArray writtenByImageMagick(const QStringList& arguments, const QString& extension);

/// Every frame that ImageMagick reads in a picture file, as RGB32; none if it cannot.
QList<QImage> readWithImageMagick(const QString& path);

} // namespace test
