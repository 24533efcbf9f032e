#pragma once

#include <QImage>
#include <QString>

// Pictures in memory. Every picture made here is RGB32 unless it is said otherwise, and null stands for none.
namespace platform {

inline constexpr QRgb kBlack = 0xFF000000;
inline constexpr QRgb kWhite = 0xFFFFFFFF;

/// The allocation limit: no picture that is made or decoded has more pixels than this.
inline constexpr qint64 kMostPixels = qint64{64} << 20;

/// The limit for all the frames of one animation together.
inline constexpr qint64 kMostAnimationPixels = 4 * kMostPixels;

/// The most frames of one animation. Each frame costs the work of a whole picture, however few pixels it changes.
inline constexpr qint64 kMostAnimationFrames = 10000;

/// A count as the messages about these limits tell it, in groups of three digits.
QString countText(qint64 count);

/// Whether a picture of that size has any pixels and stays within the allocation limit.
bool isPossiblePictureSize(qint64 width, qint64 height);

/// A white picture; null for an impossible size.
QImage newPicture(QSize size);

/// The picture as it looks on white paper, one picture pixel to a point.
QImage flattened(const QImage& picture);

/// The flattened picture stretched to `size` without smoothing: at a whole factor every pixel becomes an exact block.
/// Null for an impossible size.
QImage scaledSharply(const QImage& picture, QSize size);

/// `scaledSharply` to `factor` times the width and height.
QImage enlarged(const QImage& picture, int factor);

/// Whether the luminance of a colour lies in the darker half.
constexpr bool isDark(QRgb colour)
{
    // The weights of ITU-R BT.601, in thousandths.
    return 299 * qRed(colour) + 587 * qGreen(colour) + 114 * qBlue(colour) < 128 * 1000;
}

/// The flattened picture with every dark pixel black and every other white. Nothing is dithered.
QImage blackAndWhite(const QImage& picture);

/// The picture as ARGB32, opaque where `mask`, stretched over it, is black and transparent where it is white.
QImage withMask(const QImage& picture, const QImage& mask);

/// The pixels of one row of a 32-bit picture.
inline const QRgb* pixelRow(const QImage& picture, int y)
{
    return reinterpret_cast<const QRgb*>(picture.constScanLine(y));
}

inline QRgb* pixelRow(QImage& picture, int y)
{
    return reinterpret_cast<QRgb*>(picture.scanLine(y));
}

} // namespace platform
