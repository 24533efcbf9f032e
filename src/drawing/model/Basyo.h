#pragma once

#include <QRect>

namespace drawing {

/// The corner handles of a selected shape.
enum class Kado { None, TopLeft, TopRight, BottomLeft, BottomRight };

/// The bounds of a shape, in pixels of the drawing. Resizing may carry the width or the height through zero.
struct basyo {
    static constexpr int kHandleSize = 5;
    /// No field lies further from zero than this, so that sums of them cannot overflow.
    static constexpr int kReach = 1 << 20;

    int L = 0;
    int T = 0;
    int W = 0;
    int H = 0;

    /// Bounds from computed values: fractions are dropped, and each value is held within `kReach`.
    static basyo from(double left, double top, double width, double height);

    QRect rect() const { return {L, T, W, H}; }

    /// Whether the point lies strictly inside.
    bool Find(int x, int y) const;

    /// The handle that the point lies strictly inside.
    Kado FindKado(int x, int y) const;

    /// The square just outside a corner.
    basyo handle(Kado corner) const;

    /// The bounds after a handle, or with `Kado::None` the whole shape, has moved by `step`.
    basyo dragged(Kado corner, QPoint step) const;

    bool operator==(const basyo&) const = default;
};

/// In the order in which they are tried.
inline constexpr Kado kCorners[] = {Kado::TopLeft, Kado::BottomLeft, Kado::TopRight, Kado::BottomRight};

} // namespace drawing
