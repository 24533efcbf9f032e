/*
 * Does the geometry of shape bounds: hit tests for the body and the corner handles, and the new
 * bounds after a drag. Computed bounds pass through one clamping function.
 */
#include "drawing/model/Basyo.h"

#include <algorithm>

namespace drawing {
namespace {

bool isLeft(Kado corner)
{
    return corner == Kado::TopLeft || corner == Kado::BottomLeft;
}

bool isTop(Kado corner)
{
    return corner == Kado::TopLeft || corner == Kado::TopRight;
}

int withinReach(double value)
{
    // Clamping comes before the cast, since casting a double beyond the range of int is undefined.
    return static_cast<int>(std::clamp<double>(value, -basyo::kReach, basyo::kReach));
}

} // namespace

basyo basyo::from(double left, double top, double width, double height)
{
    return {withinReach(left), withinReach(top), withinReach(width), withinReach(height)};
}

bool basyo::Find(int x, int y) const
{
    // With L = 10 and W = 5, x hits from 11 to 14. A width or height of zero or less contains no
    // point.
    return L < x && x < L + W && T < y && y < T + H;
}

Kado basyo::FindKado(int x, int y) const
{
    const auto* hit = std::ranges::find_if(kCorners, [&](Kado corner) { return handle(corner).Find(x, y); });
    return hit == std::end(kCorners) ? Kado::None : *hit;
}

basyo basyo::handle(Kado corner) const
{
    return {isLeft(corner) ? L - kHandleSize : L + W, isTop(corner) ? T - kHandleSize : T + H, kHandleSize,
            kHandleSize};
}

basyo basyo::dragged(Kado corner, QPoint step) const
{
    if (corner == Kado::None)
        return from(L + step.x(), T + step.y(), W, H);
    const bool left = isLeft(corner);
    const bool top = isTop(corner);
    // The opposite edge stays put: a left handle moved by 8 turns L = 10, W = 50 into 18 and 42,
    // still ending at 60.
    return from(left ? L + step.x() : L, top ? T + step.y() : T, left ? W - step.x() : W + step.x(),
                top ? H - step.y() : H + step.y());
}

} // namespace drawing
