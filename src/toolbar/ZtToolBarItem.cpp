/*
 * Holds the state that toolbar items share, and asks the toolbar to repaint when an item is
 * enabled or disabled.
 */
#include "toolbar/ZtToolBarItem.h"

#include "toolbar/ZtToolbar.h"

#include <QPainter>

ZtToolBarItem::ZtToolBarItem(QVariant tag)
    : Tag(std::move(tag))
{}

ZtToolbar* ZtToolBarItem::Parent() const
{
    return qobject_cast<ZtToolbar*>(parent());
}

void ZtToolBarItem::setEnabled(bool enabled)
{
    if (std::exchange(m_enabled, enabled) != enabled)
        updateParent();
}

void ZtToolBarItem::setVisible(bool visible)
{
    // Emits on each call, even if the value stays the same, and leaves the repainting to the
    // toolbar's own methods.
    m_visible = visible;
    emit VisibilityChanged();
}

QImage ZtToolBarItem::Icon(bool /*small*/) const
{
    QImage blank(kSmallIconSize, kSmallIconSize, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    return blank;
}

QImage ZtToolBarItem::DragImage() const
{
    if (!Parent())
        return {};
    const ToolbarMode mode = Parent()->Mode();
    QImage image(Width(mode), Height(), QImage::Format_ARGB32_Premultiplied);
    // A width or height of zero gives a null image, on which a painter cannot start.
    if (!image.isNull()) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Drawn as pressed and reordering, the way the toolbar shows a carried item.
        Draw(painter, {}, true, mode, true);
    }
    return image;
}

void ZtToolBarItem::updateParent() const
{
    if (ZtToolbar* bar = Parent())
        bar->Update();
}
