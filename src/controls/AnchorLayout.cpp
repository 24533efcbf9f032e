/*
 * Places widgets by the rectangles they were given for the designed size. place() records a
 * rectangle and applies it at once, and setGeometry() works out each one anew when the container
 * is resized. As it starts from the designed rectangle and not the current one, repeated resizing
 * adds up no error.
 */
#include "controls/AnchorLayout.h"

#include <QWidget>

AnchorLayout::AnchorLayout(QWidget* container, const QRect& designed)
    : QLayout(container)
    , m_designed(designed)
{
    setSizeConstraint(SetNoConstraint);
    setContentsMargins({});
}

AnchorLayout::~AnchorLayout()
{
    for (const Entry& entry : m_entries)
        delete entry.item;
}

void AnchorLayout::place(QWidget* widget, const Place& place)
{
    if (indexOf(widget) < 0)
        addWidget(widget);
    // addWidget() has come back through addItem(), which appended an entry with an empty place, so
    // the index is valid here.
    m_entries[indexOf(widget)].place = place;
    widget->setGeometry(geometryOf(place, parentWidget()->size()));
}

void AnchorLayout::addItem(QLayoutItem* item)
{
    m_entries.push_back({item, {}});
}

int AnchorLayout::count() const
{
    return static_cast<int>(m_entries.size());
}

QLayoutItem* AnchorLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_entries[index].item : nullptr;
}

// The item passes to the caller: once its entry is gone, the destructor no longer deletes it.
QLayoutItem* AnchorLayout::takeAt(int index)
{
    QLayoutItem* item = itemAt(index);
    if (item)
        m_entries.erase(m_entries.begin() + index);
    return item;
}

QSize AnchorLayout::sizeHint() const
{
    return m_designed.size();
}

void AnchorLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // Straight to the widgets: their layout items would skip the hidden ones.
    for (const Entry& entry : m_entries)
        entry.item->widget()->setGeometry(geometryOf(entry.place, rect.size()));
}

QRect AnchorLayout::geometryOf(const Place& place, QSize containerSize) const
{
    // Negative when the container is smaller than designed. From 400 to 460 pixels wide, growth is
    // 60: a control at 300, 80 wide, moves to 360 with Right, or becomes 140 wide with Width.
    const QSize growth = containerSize - m_designed.size();
    const auto when = [&](Follow flag, int pixels) { return place.follow.testFlag(flag) ? pixels : 0; };
    return place.rect()
        .translated(-m_designed.topLeft())
        .translated(when(Follow::Right, growth.width()), when(Follow::Bottom, growth.height()))
        .adjusted(0, 0, when(Follow::Width, growth.width()), when(Follow::Height, growth.height()));
}
