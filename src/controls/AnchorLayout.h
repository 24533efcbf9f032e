#pragma once

#include <QLayout>

#include <vector>

/// What a control does when its container grows. Without a flag it keeps its place and size.
enum class Follow {
    Right = 1,  ///< Keeps its distance to the right edge.
    Bottom = 2, ///< Keeps its distance to the bottom edge.
    Width = 4,  ///< Widens with the container.
    Height = 8, ///< Grows taller with the container.
    Corner = Right | Bottom,
    Size = Width | Height,
};
Q_DECLARE_FLAGS(Following, Follow)
Q_DECLARE_OPERATORS_FOR_FLAGS(Following)

/// Where a control lies while its window has the size it was designed at: always in the coordinates of the window's
/// content, also inside groups and pages.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Following follow = {};

    QRect rect() const { return {left, top, width, height}; }
};

/// Keeps widgets at their places, and moves or stretches them by as much as the container has grown.
class AnchorLayout : public QLayout {
public:
    /// `designed` is the container's own rectangle in the coordinates of its places.
    AnchorLayout(QWidget* container, const QRect& designed);
    ~AnchorLayout() override;

    /// Takes a widget in, or gives one that is already here another place.
    void place(QWidget* widget, const Place& place);
    /// The place of a widget that is here.
    const Place& placeOf(const QWidget* widget) const { return m_entries.at(indexOf(widget)).place; }

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        QLayoutItem* item;
        Place place;
    };

    QRect geometryOf(const Place& place, QSize containerSize) const;

    QRect m_designed;
    std::vector<Entry> m_entries;
};
