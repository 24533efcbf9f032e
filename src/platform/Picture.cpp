/*
 * Makes, flattens, scales and masks pictures in memory. Blank pictures pass one size check, and
 * null is handed on as the sign of failure. Scaling and the black-and-white conversion flatten
 * onto white first, so that their row loops can rely on 32-bit pixels.
 */
#include "platform/Picture.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

/// The source pixel under the centre of target pixel `index`.
int nearest(int index, int sourceLength, int targetLength)
{
    // Doubling both sides keeps the half pixel of the centre in whole numbers: from 3 pixels to 6,
    // index 3 gives 7 * 3 / 12 = 1.
    return static_cast<int>((2 * qint64{index} + 1) * sourceLength / (2 * qint64{targetLength}));
}

} // namespace

QString countText(qint64 count)
{
    return QLocale(QLocale::Japanese).toString(count);
}

bool isPossiblePictureSize(qint64 width, qint64 height)
{
    // Dividing avoids the overflow that width * height could cause; the test of the height before
    // it rules out division by zero.
    return width > 0 && height > 0 && width <= kMostPixels / height;
}

QImage newPicture(QSize size)
{
    if (!isPossiblePictureSize(size.width(), size.height()))
        return {};
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(kWhite);
    return picture;
}

QImage flattened(const QImage& picture)
{
    QImage plain = picture;
    // With a ratio of 2 the picture would be painted at half its size on the paper.
    plain.setDevicePixelRatio(1);
    if (!plain.hasAlphaChannel())
        return plain.convertToFormat(QImage::Format_RGB32);

    QImage paper = newPicture(plain.size());
    if (!paper.isNull())
        QPainter(&paper).drawImage(0, 0, plain);
    return paper;
}

QImage scaledSharply(const QImage& picture, QSize size)
{
    // Not QImage::scaled: its fixed-point steps drift, so that the modules of a wide symbol differ by a pixel.
    QImage source = flattened(picture);
    if (source.isNull() || source.size() == size)
        return source;
    QImage target = newPicture(size);
    if (target.isNull())
        return {};

    std::vector<int> columns(size.width());
    for (int x = 0; x < size.width(); ++x)
        columns[x] = nearest(x, source.width(), size.width());
    for (int y = 0; y < size.height(); ++y) {
        // Read as const, so that a picture that is shared is not copied.
        const QRgb* row = pixelRow(std::as_const(source), nearest(y, source.height(), size.height()));
        std::ranges::transform(columns, pixelRow(target, y), [row](int x) { return row[x]; });
    }
    return target;
}

QImage enlarged(const QImage& picture, int factor)
{
    // Checked in 64 bits before the multiplication of the int size below; a factor of 0 or less
    // also ends here.
    if (!isPossiblePictureSize(qint64{picture.width()} * factor, qint64{picture.height()} * factor))
        return {};
    return scaledSharply(picture, picture.size() * factor);
}

QImage blackAndWhite(const QImage& picture)
{
    QImage result = flattened(picture);
    for (int y = 0; y < result.height(); ++y) {
        QRgb* row = pixelRow(result, y);
        std::transform(row, row + result.width(), row, [](QRgb pixel) { return isDark(pixel) ? kBlack : kWhite; });
    }
    return result;
}

QImage withMask(const QImage& picture, const QImage& mask)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    // If this is null, the loop has no rows and the picture keeps its own alpha.
    const QImage grey = scaledSharply(mask, result.size());
    for (int y = 0; y < grey.height(); ++y) {
        QRgb* row = pixelRow(result, y);
        // The mask scales the alpha already there: a grey of 51 turns 255 into 255 * 204 / 255 =
        // 204.
        std::transform(row, row + result.width(), pixelRow(grey, y), row, [](QRgb pixel, QRgb cover) {
            return qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), qAlpha(pixel) * (255 - qGray(cover)) / 255);
        });
    }
    return result;
}

} // namespace platform
