/*
 * Brings stored output settings into the ranges that the rest of the program indexes and scales
 * with, and applies the zoom to a picture.
 */
#include "drawing/model/OutputSettings.h"

#include "platform/Picture.h"

#include <algorithm>
#include <cmath>

namespace drawing {

OutputSettings OutputSettings::normalized() const
{
    const OutputSettings usual;
    // A row out of range becomes the default, not the nearest row: quality 10 becomes 2.
    const auto rowOr = [](int row, int count, int fallback) { return row >= 0 && row < count ? row : fallback; };
    // A factor of 0.294 becomes 29 percent, then 0.29; infinity ends at 400. NaN survives the
    // clamp, hence the test below.
    const double percent = std::clamp<double>(std::round(mExpZoom * 100), kLeastZoom, kMostZoom);
    return {
        .mExpZoom = std::isnan(mExpZoom) ? usual.mExpZoom : percent / 100,
        .mExpType = rowOr(mExpType, kTypes.size(), usual.mExpType),
        .mExpMode = rowOr(mExpMode, kModeCount, usual.mExpMode),
        .mExpQuality = rowOr(mExpQuality, kQualityCount, usual.mExpQuality),
    };
}

QImage OutputSettings::zoomed(const QImage& picture) const
{
    // In integers, because 100 × 0.29 falls just short of 29.
    const int percent = zoomPercent();
    // Division rounds down: 3 pixels at 29 percent leave 0.
    return platform::scaledSharply(picture, {picture.width() * percent / 100, picture.height() * percent / 100});
}

} // namespace drawing
