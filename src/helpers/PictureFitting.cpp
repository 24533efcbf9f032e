/*
 * Computes where a picture lies when centred in an area, and draws the picture or its mask there.
 * Drawing and masking both take their rectangle from placeOf, which keeps them in register.
 */
#include "helpers/PictureFitting.h"

#include <QPainter>

#include <algorithm>

namespace NivUtil {
namespace {

// Neither side of the picture may be 0, since both are divisors; CalcCenterPosition sees to that.
QSizeF fittedSize(QSize picture, QSize area, Enlarging enlarging)
{
    // Whole division: 20 by 10 in 100 by 70 gives 5 and 7, so factor 5 and a size of 100 by 50. A
    // picture of 200 by 50 in 100 by 100 gives 0 and is shrunk to 100 by 25.
    const int factor = std::min(area.width() / picture.width(), area.height() / picture.height());
    if (factor < 1)
        return QSizeF(picture).scaled(area, Qt::KeepAspectRatio);
    return enlarging == Enlarging::Never ? picture : picture * factor;
}

QRect placeOf(const QImage& picture, const QImage& canvas, Enlarging enlarging)
{
    const QRectF place = CalcCenterPosition(picture.size(), canvas.size(), enlarging);
    return {int(place.x()), int(place.y()), int(place.width()), int(place.height())};
}

} // namespace

QRectF CalcCenterPosition(QSize picture, QSize area, Enlarging enlarging)
{
    const QSizeF size = picture.isEmpty() ? QSizeF(0, 0) : fittedSize(picture, area, enlarging);
    return {{(area.width() - size.width()) / 2, (area.height() - size.height()) / 2}, size};
}

void NivFillColor(QImage& canvas, const QColor& colour)
{
    canvas.fill(colour);
}

void DrawCenter(const QImage& picture, QImage& canvas, Enlarging enlarging)
{
    // A very thin picture can shrink to less than one pixel, which the cut to whole pixels makes
    // 0; nothing is drawn then.
    if (const QRect place = placeOf(picture, canvas, enlarging); !place.isEmpty())
        QPainter(&canvas).drawImage(place, stretched(picture, place.size()));
}

void DrawCenter(const QImage& picture, QImage& canvas, const QColor& background)
{
    NivFillColor(canvas, background);
    DrawCenter(picture, canvas);
}

void DrawCenterPicFillMask(const QImage& picture, QImage& canvas)
{
    if (picture.isNull() || canvas.isNull())
        return;
    NivFillColor(canvas, Qt::white);
    QPainter(&canvas).fillRect(placeOf(picture, canvas, Enlarging::ByWholeFactor), Qt::black);
}

QImage stretched(const QImage& picture, QSize size)
{
    // One shrinking side is enough to smooth the whole picture.
    const bool shrinks = size.width() < picture.width() || size.height() < picture.height();
    QImage result =
        picture.scaled(size, Qt::IgnoreAspectRatio, shrinks ? Qt::SmoothTransformation : Qt::FastTransformation);
    result.setDevicePixelRatio(1);
    return result;
}

} // namespace NivUtil
