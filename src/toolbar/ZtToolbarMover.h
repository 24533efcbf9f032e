#pragma once

#include <QVariantAnimation>

class ZtToolbar;

/// Slides a toolbar up out of view and back, and keeps the rest of its window in step with it.
///
/// The bar's place is always worked out from its home, its height and how far the slide has come, so no order of
/// slides and changes of height can leave it, or the controls, adrift.
class ZtToolbarMover {
public:
    /// The bar's home is where it stands now.
    explicit ZtToolbarMover(ZtToolbar& bar);

    void SlideUp() { slideTo(1); }
    void SlideDown() { slideTo(0); }
    void setBarHeight(int height);

private:
    void slideTo(double hiddenShare);
    void place(int height);

    ZtToolbar& m_bar;
    int m_home;
    /// How much of the bar is above its home, from 0 to 1.
    double m_hiddenShare = 0;
    int m_topBeforeSlide = 0;
    QVariantAnimation m_slide;
};
