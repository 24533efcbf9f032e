#pragma once

#include "controls/MenuBar.h"

namespace maker {

/// The menus of every document window. What their items do, and when, is up to the window and the program.
std::vector<MenuItem> AppMenuBar();

} // namespace maker
