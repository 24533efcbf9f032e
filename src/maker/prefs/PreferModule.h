#pragma once

#include "controls/WindowList.h"
#include "engine/QRCodeClass.h"
#include "maker/persist/RecentCopies.h"
#include "maker/settings/PreferClass.h"
#include "maker/settings/PreferFolder.h"
#include "mobile/palette/EmoWin.h"
#include "platform/RunState.h"

#include <QPointer>

namespace maker {
class CodingWindow;
}

/// The state that the program and its document windows share.
namespace maker::PreferModule {

/// What the maker holds for a run; its application object owns it.
struct MakerState : RunState<MakerState> {
    PreferClass pref;
    WindowList<CodingWindow> windows;
    QPointer<EmoWin> emoWin;
    /// The one encoder and decoder of the run: made as the program starts, before any window opens; null before.
    std::unique_ptr<QRCodeClass> qr;
};

/// The preferences, which reach the disk only through their `Write`.
inline PreferClass& gPref()
{
    return MakerState::current().pref;
}

/// The open document windows, in the order of opening. Its target is the one that was last opened, activated or
/// clicked.
inline WindowList<CodingWindow>& gCWL()
{
    return MakerState::current().windows;
}

/// The document window that was last opened, activated or clicked; null once that has closed.
inline CodingWindow* gTarget()
{
    return gCWL().target();
}

/// The maker's engine, once the start has made it. What one user sets on it stays for the next.
inline QRCodeClass& gQr()
{
    return *MakerState::current().qr;
}

/// The emoji palette, while it exists.
inline QPointer<EmoWin>& gEmoWin()
{
    return MakerState::current().emoWin;
}

/// The emoji palette is open, also while it is minimised or changes the window that it serves.
inline bool gShowEmoWin()
{
    return gEmoWin() && gEmoWin()->isOpen();
}

/// Creates the settings folders and reads the settings.
void InitPrefer();

RecentCopies recentCopies();

} // namespace maker::PreferModule
