#pragma once

#include "toolbar/ToolbarMode.h"

#include <QImage>
#include <QObject>
#include <QVariant>

class QPainter;
class ZtToolbar;

/// Something that sits on a toolbar. The toolbar lays it out and follows the mouse; the item decides how it looks and
/// what a click means. A plain item has a caption and a width, and draws nothing.
class ZtToolBarItem : public QObject {
    Q_OBJECT

public:
    /// The side of a small icon.
    static constexpr int kSmallIconSize = 16;

    explicit ZtToolBarItem(QVariant tag = {});

    /// A free value of the owner.
    QVariant Tag;

    /// The toolbar that the item was added to, also after it has been taken off; null before.
    ZtToolbar* Parent() const;

    virtual QString Caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }

    virtual int Width(ToolbarMode) const { return m_width; }
    virtual void setWidth(int width) { m_width = width; }

    virtual int Height() const { return m_height; }
    void setHeight(int height) { m_height = height; }

    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    /// False while the item waits in the toolbar's palette.
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);

    /// True for separators and spaces, of which the palette never runs out.
    virtual bool isFiller() const { return false; }
    virtual bool HasMenu() const { return false; }

    virtual QImage Icon(bool small) const;

    /// Draws the item with its top left corner at `at`. It must have a parent.
    virtual void Draw(QPainter& /*painter*/, QPoint /*at*/, bool /*pressed*/, ToolbarMode, bool /*reordering*/) const {}

    /// The item as it looks while it is dragged; null if it has no parent or no area.
    QImage DragImage() const;

    /// Carries out a click. True if that is the end of it, false if the toolbar's owner is to hear of it.
    bool ItemAction() { return m_enabled && handleClick(); }

    /// Any item of the toolbar is about to be clicked.
    virtual void LooseFocus() {}

    /// A row of the menu that ZtToolbar::OpenMenuFor opened for this item was chosen.
    virtual void MenuAction(const QString& /*text*/) {}

    void MoveItem(int amount) { emit Moved(amount); }

signals:
    void VisibilityChanged();
    void Moved(int amount);

protected:
    virtual bool handleClick() { return false; }
    void updateParent() const;

private:
    QString m_caption;
    int m_width = 0;
    int m_height = 0;
    bool m_enabled = true;
    bool m_visible = true;
};
