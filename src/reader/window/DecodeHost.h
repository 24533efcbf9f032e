#pragma once

#include "controls/MenuBar.h"

#include <vector>

class Commands;

namespace reader {

class ShotWin;
class Window1;

/// What the decode windows take from the program that opens them. It outlives every one of them.
class DecodeHost {
public:
    /// The menus of every decode window.
    virtual std::vector<MenuItem> windowMenus() const = 0;
    /// What the windows' menus run where a window does not.
    virtual const Commands& programCommands() const = 0;
    /// A new decode window, already shown.
    virtual Window1* openWindow() = 0;
    /// The capture of the screen that all the windows share.
    virtual ShotWin& shotWin() = 0;

protected:
    ~DecodeHost() = default;
};

} // namespace reader
