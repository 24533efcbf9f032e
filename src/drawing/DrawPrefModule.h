#pragma once

#include "controls/WindowList.h"
#include "drawing/model/DrawPrefClass.h"
#include "platform/RunState.h"

#include <QDir>

namespace drawing {
class DrawWindow;
}

/// The drawing editor's settings and folders, from the start of the program to its end.
namespace drawing::DrawPrefModule {

/// What the drawing editor holds for a run; the application object of the program that has the editor owns it.
struct DrawState : RunState<DrawState> {
    DrawPrefClass pref;
    WindowList<DrawWindow> windows;
    bool started = false; ///< `InitDraw` has run.
};

inline DrawPrefClass& gDrawPref()
{
    return DrawState::current().pref;
}

/// The open drawing windows, in the order of opening.
inline WindowList<DrawWindow>& gDWL()
{
    return DrawState::current().windows;
}

QDir gSimpleDrawFolder();
/// For the pictures that are mailed. It is made when the first one is.
QDir gSimpleDrawAttachmentFolder();
/// For the snapshots of the open drawings.
QDir gDrawWorkFolder();
QString gDrawPrefFile();

/// Starts the mail settings, makes the folders and reads `gDrawPref()`. Calling it again changes nothing.
void InitDraw();

/// Empties the work and attachment folders.
void FinishDraw();

} // namespace drawing::DrawPrefModule
