#pragma once

#include <QRect>

#include <optional>

namespace reader {

/// The rectangle that the user drags over the desktop, in whose coordinates all points are.
class AreaChoice {
public:
    /// Offers a square in the middle of `display`.
    explicit AreaChoice(const QRect& display);

    const QRect& area() const { return m_area; }

    /// True for a press that confirms the area, by following the last first press within half a second. Any other is
    /// a first press, and anchors the next drag.
    bool press(QPoint position, quint64 milliseconds);

    /// Spans the area between the anchor and `position`, once the pointer has really left the anchor.
    void drag(QPoint position);

private:
    QRect m_area;
    QPoint m_anchor;
    std::optional<quint64> m_firstPressTime;
    bool m_dragging = false;
};

} // namespace reader
