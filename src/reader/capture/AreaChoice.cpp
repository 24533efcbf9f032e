#include "reader/capture/AreaChoice.h"

namespace reader {
namespace {

constexpr int kOfferedSide = 300;
constexpr quint64 kDoubleClickMilliseconds = 500;

/// A hand that trembles in the first click of a double click must not replace the area that it is about to confirm.
constexpr int kShortestDrag = 10;

} // namespace

AreaChoice::AreaChoice(const QRect& display)
    : m_area(display.x() + (display.width() - kOfferedSide) / 2, display.y() + (display.height() - kOfferedSide) / 2,
             kOfferedSide, kOfferedSide)
{}

bool AreaChoice::press(QPoint position, quint64 milliseconds)
{
    if (m_firstPressTime && milliseconds - *m_firstPressTime <= kDoubleClickMilliseconds)
        return true;
    m_firstPressTime = milliseconds;
    m_anchor = position;
    m_dragging = false;
    return false;
}

void AreaChoice::drag(QPoint position)
{
    m_dragging = m_dragging || (position - m_anchor).manhattanLength() >= kShortestDrag;
    if (m_dragging)
        m_area = QRectF(m_anchor, position).normalized().toRect();
}

} // namespace reader
