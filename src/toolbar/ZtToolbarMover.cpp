#include "toolbar/ZtToolbarMover.h"

#include "controls/Window.h"
#include "toolbar/ZtToolbar.h"

namespace {

constexpr int kSlideMilliseconds = 250;

} // namespace

ZtToolbarMover::ZtToolbarMover(ZtToolbar& bar, Window& window)
    : m_bar(bar)
    , m_window(window)
{
    m_slide.setDuration(kSlideMilliseconds);
    QObject::connect(&m_slide, &QVariantAnimation::valueChanged, &bar, [this](const QVariant& share) {
        // Setting the ends of the next slide reports values too.
        if (m_slide.state() == QAbstractAnimation::Stopped)
            return;
        m_hiddenShare = share.toDouble();
        place(m_bar.height());
    });
    QObject::connect(&m_slide, &QVariantAnimation::finished, &bar,
                     [this] { emit m_bar.Resized(m_hiddenBeforeSlide - m_hidden); });
}

void ZtToolbarMover::setBarHeight(int height)
{
    const int growth = height - m_bar.height();
    place(height);
    if (m_bar.MoveControls)
        emit m_bar.Resized(growth);
}

void ZtToolbarMover::slideTo(double hiddenShare)
{
    // A slide that is turned round reports the whole way since the last report.
    if (m_slide.state() == QAbstractAnimation::Stopped)
        m_hiddenBeforeSlide = m_hidden;
    m_slide.stop();
    m_slide.setStartValue(m_hiddenShare);
    m_slide.setEndValue(hiddenShare);
    m_slide.start();
}

void ZtToolbarMover::place(int height)
{
    Place place = m_window.content()->placeOf(&m_bar);
    const int hidden = qRound(m_hiddenShare * height);
    const int rise = hidden - std::exchange(m_hidden, hidden);
    const int lowerEdgeMove = height - std::exchange(place.height, height) - rise;
    place.top -= rise;
    if (m_bar.MoveControls) {
        MoveAllControlsTop(lowerEdgeMove);
        // The bar lies in the content that has just moved, but is not to move with it.
        place.top -= lowerEdgeMove;
    }
    m_window.content()->setPlace(&m_bar, place);
}

void ZtToolbarMover::MoveAllControlsTop(int delta)
{
    if (m_bar.SmoothResize)
        m_window.setTopInset(m_window.topInset() + delta);
    else
        m_window.setTopStretch(m_window.topStretch() + delta);
}
