#pragma once

#include "drawing/model/DrawPrefClass.h"

#include <QDir>

/// The drawing editor's settings and folders, from the start of the program to its end.
namespace drawing::DrawPrefModule {

inline DrawPrefClass gDrawPref;

QDir gSimpleDrawFolder();
/// For the pictures that are mailed. It is made when the first one is.
QDir gSimpleDrawAttachmentFolder();
/// For the snapshots of the open drawings.
QDir gDrawWorkFolder();
QString gDrawPrefFile();

/// Starts the mail settings, makes the folders and reads `gDrawPref`. Calling it again changes nothing.
void InitDraw();

/// Empties the work and attachment folders.
void FinishDraw();

} // namespace drawing::DrawPrefModule
