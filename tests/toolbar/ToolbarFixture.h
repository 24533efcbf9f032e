#pragma once

#include "controls/Window.h"
#include "support/Test.h"
#include "toolbar/ZtToolBarButton.h"
#include "toolbar/ZtToolbar.h"

#include <functional>

/// A shown window of 400 x 300 with an open, empty toolbar, which is worked with the mouse through the window system.
class ToolbarFixture : public testing::Test {
protected:
    ToolbarFixture();

    /// Adds an item for each word: "|" a separator, "_" a fixed space of 20 pixels, "~" a flexible space, "*Name" a
    /// sticky button, and any other a button. Icons are red and 32 pixels square.
    void add(const QString& words);
    /// The items in the same notation, without the asterisks.
    QString row() const;

    /// In the bar's coordinates, like all the points below.
    QPoint middleOf(int index) const;
    void press(QPoint at, Qt::KeyboardModifiers keys = {}, Qt::MouseButton button = Qt::LeftButton);
    void moveTo(QPoint at, Qt::KeyboardModifiers keys = {});
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void clickCornerButton(Qt::KeyboardModifiers keys = {});

    /// Runs `open` and clicks `choice` in the menu that pops up. Returns its rows, separated by semicolons, a disabled
    /// one in brackets.
    static QString chooseInMenu(const std::function<void()>& open, const QString& choice);

    /// The bar as it is on the screen.
    QImage picture() const;
    /// The signals since the last call: "Action 2 B", "Reordered", "Resized -56".
    QStringList heard() { return std::exchange(m_heard, {}); }

    QStringList m_heard;
    Window window{{400, 300}};
    ZtToolbar& bar = *window.content()->add<ZtToolbar>("Toolbar", {0, 0, 400, 60, Follow::Width});
};

QImage plainPicture(int width, int height, const QColor& color);
