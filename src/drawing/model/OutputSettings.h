#pragma once

#include "platform/PictureCodec.h"

namespace drawing {

/// How a drawing becomes a picture file. The three indexes are rows of the window's popups, and files store them.
struct OutputSettings {
    static constexpr std::array kTypes{PictureType::Gif, PictureType::Jpeg, PictureType::Png,
                                       PictureType::Bmp, PictureType::Tiff, PictureType::Psd};
    static constexpr int kModeCount = 9;
    static constexpr int kQualityCount = 10;
    static constexpr int kLeastZoom = 1; ///< In percent.
    static constexpr int kMostZoom = 400;

    double mExpZoom = 1; ///< A factor, in whole percents.
    int mExpType = 0;
    int mExpMode = 0; ///< The colour count, which is stored but not applied.
    int mExpQuality = 2;

    /// The nearest settings that the controls can show, for values that come from a file.
    OutputSettings normalized() const;

    static int qualityPercent(int index) { return 100 - 10 * index; }

    int zoomPercent() const { return qRound(mExpZoom * 100); }
    PictureType type() const { return kTypes[mExpType]; }
    PictureOptions options() const { return {.quality = qualityPercent(mExpQuality)}; }

    /// The picture at the zoom, without smoothing; null if that leaves no pixels, or too many.
    QImage zoomed(const QImage& picture) const;

    bool operator==(const OutputSettings&) const = default;
};

} // namespace drawing
