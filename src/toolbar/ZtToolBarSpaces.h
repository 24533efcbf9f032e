#pragma once

#include "toolbar/ZtToolBarItem.h"

/// What separators and spaces share: they only arrange the other items, and swallow their clicks.
class ToolbarFiller : public ZtToolBarItem {
    Q_OBJECT

public:
    bool isFiller() const override { return true; }

    /// The height of the whole bar.
    int Height() const override;

    /// Outlines the item while the user reorders the bar.
    void Draw(QPainter& painter, QPoint at, bool pressed, ToolbarMode mode, bool reordering) const override;

protected:
    bool handleClick() override { return true; }
};

/// A vertical line between groups of buttons.
class ZtToolBarSeparator : public ToolbarFiller {
    Q_OBJECT

public:
    QString Caption() const override;
    int Width(ToolbarMode mode) const override;
    QImage Icon(bool small) const override;
    void Draw(QPainter& painter, QPoint at, bool pressed, ToolbarMode mode, bool reordering) const override;
};

/// A gap of a given width, at least 8 pixels.
class ZtToolBarFixedSpace : public ToolbarFiller {
    Q_OBJECT

public:
    explicit ZtToolBarFixedSpace(int width);

    QString Caption() const override;
    using ToolbarFiller::Width;
    int Width() const { return Width(ToolbarMode::IconsAndText); }
    void setWidth(int width) final;
    int Height() const override { return 0; }
    QImage Icon(bool small) const override;
};

/// A gap that shares, with the others of its kind, the width that the remaining items leave free.
class ZtToolBarDynamicSpace : public ToolbarFiller {
    Q_OBJECT

public:
    QString Caption() const override;
    int Width(ToolbarMode mode) const override;
    QImage Icon(bool small) const override;
};
