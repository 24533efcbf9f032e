#pragma once

#include "controls/MenuBar.h"

namespace drawing {

/// The menus of a drawing window.
std::vector<MenuItem> DrawMenuBar();

} // namespace drawing
