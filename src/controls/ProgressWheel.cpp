/*
 * Animates a ring of fading spokes: a timer that runs only between show and hide advances a step,
 * and painting turns the wheel by it.
 */
#include "controls/ProgressWheel.h"

#include <QPainter>

namespace {

constexpr int kSpokes = 12;
constexpr int kStepMilliseconds = 80;

} // namespace

void ProgressWheel::showEvent(QShowEvent*)
{
    m_timer.start(kStepMilliseconds, this);
}

void ProgressWheel::hideEvent(QHideEvent*)
{
    m_timer.stop();
}

void ProgressWheel::timerEvent(QTimerEvent*)
{
    // Wraps from 11 to 0, a full turn.
    m_step = (m_step + 1) % kSpokes;
    update();
}

void ProgressWheel::paintEvent(QPaintEvent*)
{
    const double radius = std::min(width(), height()) / 2.0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().windowText(), radius / 5, Qt::SolidLine, Qt::RoundCap));
    painter.translate(QRectF(rect()).center());
    painter.rotate(360.0 * m_step / kSpokes);
    for (int spoke = 1; spoke <= kSpokes; ++spoke) {
        painter.rotate(360.0 / kSpokes);
        // The first spoke drawn is the faintest, at 1/12; the twelfth, back at the step's own
        // angle, is opaque.
        painter.setOpacity(double(spoke) / kSpokes);
        painter.drawLine(QLineF(0, radius * 0.5, 0, radius * 0.85));
    }
}
