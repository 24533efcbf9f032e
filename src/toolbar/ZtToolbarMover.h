#pragma once

#include <QVariantAnimation>

class Window;
class ZtToolbar;

/// Slides a toolbar up out of view and back, and keeps the rest of its window in step with it.
///
/// The bar's place is always worked out from its height and how far the slide has come, so no order of
/// slides and changes of height can leave it, or the controls, adrift.
class ZtToolbarMover {
public:
    /// `bar` is a control of the window's content, and its home is where it stands now.
    ZtToolbarMover(ZtToolbar& bar, Window& window);

    void SlideUp() { slideTo(1); }
    void SlideDown() { slideTo(0); }
    void setBarHeight(int height);

private:
    void slideTo(double hiddenShare);
    void place(int height);
    void MoveAllControlsTop(int delta);

    ZtToolbar& m_bar;
    Window& m_window;
    /// How much of the bar is above its home, from 0 to 1.
    double m_hiddenShare = 0;
    /// The same in pixels, now and when the slide began.
    int m_hidden = 0;
    int m_hiddenBeforeSlide = 0;
    QVariantAnimation m_slide;
};
