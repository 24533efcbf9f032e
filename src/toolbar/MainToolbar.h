#pragma once

#include "toolbar/ZtToolBarButton.h"
#include "toolbar/ZtToolbar.h"

#include <functional>

/// The toolbar as the main windows of both programs have it.
namespace toolbar {

enum class Kind { Button, Sticky, Separator, DynamicSpace };

/// One line of a window's table of items.
struct Entry {
    Kind kind;
    QString caption;
    /// The name of a bundle picture, which is reduced to 32 pixels if it is larger.
    QString picture;
    /// What a click does, or a choice in the chevron menu.
    std::function<void()> command;
};

enum class Skin : int { None = 0, White = 2, Grid = 3, Aqua = 4 };

/// Opens `bar` and fills it, with icons and text on the white skin. The user can reorder and hide it, but not
/// customise it.
///
/// Call it once the window has its menus: as the bar takes its height, the controls and the window's bottom edge
/// move by the difference.
void setUp(ZtToolbar& bar, const QList<Entry>& entries);

/// Sets the background and the caption style that goes with it, and redraws. An unknown kind only redraws.
void SetToolbarSkin(ZtToolbar& bar, Skin kind);

/// Presses the sticky button with that caption and releases all the others.
void pressOnly(ZtToolbar& bar, QStringView caption);

} // namespace toolbar
