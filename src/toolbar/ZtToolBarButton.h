#pragma once

#include "toolbar/ZtToolBarItem.h"

/// A push button with a caption and an icon.
class ZtToolBarButton : public ZtToolBarItem {
    Q_OBJECT

public:
    /// Without `mask` the picture keeps its own transparency. Without `picture` the button shows a placeholder.
    explicit ZtToolBarButton(const QString& text, const QImage& picture = {}, const QImage& mask = {});

    /// Whether a caption wider than 128 pixels is wrapped, in a smaller font.
    bool Multiline = false;

    /// The width of `text` in the toolbar's caption font.
    int SW(const QString& text) const;

    int Width(ToolbarMode mode) const override;
    QImage Icon(bool small) const override { return small ? m_smallIcon : m_fullSize.normal; }
    void Draw(QPainter& painter, QPoint at, bool pressed, ToolbarMode mode, bool reordering) const override;
    void LooseFocus() override { emit FocusLost(); }
    void MenuAction(const QString& text) override { emit MenuSelection(text); }

signals:
    void MenuSelection(const QString& text);
    void FocusLost();

protected:
    /// Draws what lies under the icon and the caption.
    virtual void BackgroundPaint(QPainter& /*painter*/, const QRect& /*area*/) const {}

private:
    struct Looks {
        QImage normal;
        QImage pressed;
        QImage disabled;
    };

    static Looks looksOf(const QImage& icon);
    void MakeIcon(const QImage& picture, const QImage& mask);
    void drawCaption(QPainter& painter, QPoint baseline, bool pressed, bool wrapped) const;

    Looks m_fullSize;
    Looks m_halfSize;
    QImage m_smallIcon;
};

/// A button that stays pressed. A click on one releases the other sticky buttons of its toolbar.
class ZtToolBarStickyButton : public ZtToolBarButton {
    Q_OBJECT

public:
    using ZtToolBarButton::ZtToolBarButton;

    bool Value() const { return m_value; }

    /// Presses or releases this button alone, and emits nothing.
    void setValue(bool value);

    /// Draws the ground of a pressed sticky button over `area` of `bar`; the chevron borrows it.
    static void paintStuck(QPainter& painter, const QRect& area, const ZtToolbar& bar);

signals:
    /// A click has pressed the button.
    void Action();

protected:
    void BackgroundPaint(QPainter& painter, const QRect& area) const override;
    bool handleClick() override;

private:
    bool m_value = false;
};
