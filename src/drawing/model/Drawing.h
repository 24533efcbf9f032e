#pragma once

#include "drawing/model/Katachi.h"
#include "drawing/model/OutputSettings.h"

namespace drawing {

/// Everything that a drawing file holds. Copies share their pictures, so they are cheap to keep and to compare.
///
/// Shapes are numbered from 1 at the bottom; 0 stands for none.
struct Drawing {
    static constexpr int kLongestSide = 32'000;

    QSize size{240, 294};
    OutputSettings output;
    QColor Haikei_iro = Qt::white; ///< The background.
    QList<Katachi> obj;

    /// The number of the topmost shape that contains the point.
    int Find(int x, int y) const;

    /// The kind's name and a number, one above the count of that kind's shapes.
    QString nextName(ShapeKind kind) const;

    /// The drawing at its own size, with the handles of shape `selected`; null beyond the allocation limit.
    QImage compose(int selected = 0) const;

    bool operator==(const Drawing&) const = default;
};

} // namespace drawing
