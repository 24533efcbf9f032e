#pragma once

#include "controls/WindowList.h"
#include "platform/RunState.h"
#include "reader/settings/PreferClass.h"

namespace reader {

class Window1;

namespace GlobalModule {

/// What the reader holds for a run; its application object owns it.
struct ReaderState : RunState<ReaderState> {
    PreferClass pref;
    WindowList<Window1> windows;
    QString vCardFolder;
};

inline PreferClass& gPref()
{
    return ReaderState::current().pref;
}

/// The open decode windows, in the order of opening. Its target is the one that was activated last.
inline WindowList<Window1>& gDecodeWindows()
{
    return ReaderState::current().windows;
}

/// The decode window that was activated last; null once that has closed.
inline Window1* gTw()
{
    return gDecodeWindows().target();
}

inline const QString& gLaunchVCardFolder()
{
    return ReaderState::current().vCardFolder;
}

/// Reads `gPref` from the program's settings folder, and makes `gLaunchVCardFolder` there.
void SetMyFolder();

} // namespace GlobalModule
} // namespace reader
