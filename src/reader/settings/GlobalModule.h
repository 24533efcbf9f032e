#pragma once

#include "platform/RunState.h"
#include "reader/settings/PreferClass.h"

namespace reader {

namespace GlobalModule {

/// What the reader holds for a run; its application object owns it.
struct ReaderState : RunState<ReaderState> {
    PreferClass pref;
    QString vCardFolder;
};

inline PreferClass& gPref()
{
    return ReaderState::current().pref;
}

inline const QString& gLaunchVCardFolder()
{
    return ReaderState::current().vCardFolder;
}

/// Reads `gPref` from the program's settings folder, and makes `gLaunchVCardFolder` there.
void SetMyFolder();

} // namespace GlobalModule
} // namespace reader
