#pragma once

#include "controls/MenuBar.h"

namespace reader {

/// The menus of every decode window.
std::vector<MenuItem> MenuBar1();

} // namespace reader
