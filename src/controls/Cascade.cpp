#include "controls/Cascade.h"

namespace controls {

QPoint nextInCascade(QRect frame, const QRect& room, const QList<QPoint>& taken)
{
    // Each run down the room that ends with every place taken starts the next a step further right, so that windows
    // cover one another exactly only once no place is left at all.
    int runs = 0;
    for (frame.translate(kCascadeStep);; frame.translate(kCascadeStep)) {
        if (!room.contains(frame)) {
            frame.moveTopLeft(room.topLeft() + QPoint(kCascadeStep.x() * runs++, 0));
            if (!room.contains(frame))
                return room.topLeft();
        }
        if (!taken.contains(frame.topLeft()))
            return frame.topLeft();
    }
}

} // namespace controls
