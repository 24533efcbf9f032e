#pragma once

#include "controls/WindowList.h"
#include "reader/shell/PreferClass.h"

namespace reader {

class Window1;

namespace GlobalModule {

inline PreferClass gPref;

/// The open decode windows, in the order of opening. Its target is the one that was activated last.
WindowList<Window1>& gDecodeWindows();

/// The decode window that was activated last; null once that has closed.
inline Window1* gTw()
{
    return gDecodeWindows().target();
}

inline QString gLaunchVCardFolder;

/// Reads `gPref` from the program's settings folder, and makes `gLaunchVCardFolder` there.
void SetMyFolder();

} // namespace GlobalModule
} // namespace reader
