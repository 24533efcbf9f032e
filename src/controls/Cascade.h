#pragma once

#include <QList>
#include <QRect>

namespace controls {

/// From one window of a cascade to the next: right and down, in pixels.
inline constexpr QPoint kCascadeStep(20, 20);

/// Where the top left corner of `frame` goes as the next window of a cascade, when `frame` lies where the frame of the
/// window before it lies: a step below and to the right, so that the whole frame stays within `room`, and on no corner
/// of `taken`. A step that would leave `room` starts again at its top left; once a whole run from there is taken, at
/// the top a step further right. A frame larger than `room` goes to its top left, and so does one for which every
/// place is taken.
QPoint nextInCascade(QRect frame, const QRect& room, const QList<QPoint>& taken);

} // namespace controls
