#pragma once

#include "reader/shell/PreferClass.h"

#include <QPointer>

namespace reader {

class Window1;

namespace GlobalModule {

inline PreferClass gPref;

/// The decode window that was activated last; null once any decode window has closed since.
inline QPointer<Window1> gTw;

inline QString gLaunchVCardFolder;

/// Reads `gPref` from the program's settings folder, and makes `gLaunchVCardFolder` there.
void SetMyFolder();

} // namespace GlobalModule
} // namespace reader
