#pragma once

#include <QStringView>

#include <array>

/// How a toolbar shows its items. Any other number is kept, and has the height of IconsAndText.
enum class ToolbarMode : int {
    NotDrawn = -1,
    IconsAndText = 0,
    Icons = 1,
    SmallIconsAndText = 2,
    SmallIcons = 3,
    TextOnly = 4,
};

namespace toolbar {

/// The modes that the user can choose, in the order in which the mode menu lists them and a Ctrl-click steps on.
inline constexpr std::array kModeCycle{ToolbarMode::IconsAndText, ToolbarMode::SmallIconsAndText, ToolbarMode::Icons,
                                       ToolbarMode::SmallIcons, ToolbarMode::TextOnly};

/// What the user reads for a mode; empty for one that cannot be chosen.
QStringView modeName(ToolbarMode mode);

/// The height of the items. The bar is one pixel higher, for its border.
int itemHeight(ToolbarMode mode);

/// The mode after `mode` in the cycle; the first one after a mode that is not in it.
ToolbarMode nextMode(ToolbarMode mode);

} // namespace toolbar
