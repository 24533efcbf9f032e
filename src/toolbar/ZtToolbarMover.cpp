#include "toolbar/ZtToolbarMover.h"

#include "toolbar/ZtToolbar.h"

namespace {

constexpr int kSlideMilliseconds = 250;

} // namespace

ZtToolbarMover::ZtToolbarMover(ZtToolbar& bar)
    : m_bar(bar)
    , m_home(bar.y())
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
                     [this] { emit m_bar.Resized(m_bar.y() - m_topBeforeSlide); });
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
        m_topBeforeSlide = m_bar.y();
    m_slide.stop();
    m_slide.setStartValue(m_hiddenShare);
    m_slide.setEndValue(hiddenShare);
    m_slide.start();
}

void ZtToolbarMover::place(int height)
{
    m_bar.setGeometry(m_bar.x(), m_home - qRound(m_hiddenShare * height), m_bar.width(), height);
}
