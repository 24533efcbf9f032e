#pragma once

#include "toolbar/ZtToolBarItem.h"

#include <QFont>

#include <optional>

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
    QImage Icon(bool small) const override;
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
    /// An icon as it shows released, pressed and disabled. A bar shows few of these, so each is made when first drawn.
    class Looks {
    public:
        explicit Looks(QImage normal = {})
            : m_normal(std::move(normal))
        {}
        const QImage& normal() const { return m_normal; }
        const QImage& pressed() const;
        const QImage& disabled() const;

    private:
        QImage m_normal;
        mutable std::optional<QImage> m_pressed;
        mutable std::optional<QImage> m_disabled;
    };

    /// What `SW` measured last; every layout and paint of a bar asks for the widths of all its captions.
    struct Measure {
        QString text;
        QFont font;
        int width;
    };

    void MakeIcon(const QImage& picture, const QImage& mask);
    const Looks& halfSize() const;
    void drawCaption(QPainter& painter, QPoint baseline, bool pressed, bool wrapped) const;

    Looks m_fullSize;
    mutable std::optional<Looks> m_halfSize;
    mutable std::optional<Measure> m_measured;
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
