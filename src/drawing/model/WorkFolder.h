#pragma once

#include <QDir>

// Folders of scratch files, which last until the program quits.
namespace drawing {

/// A path in `folder`, which is made if it is missing, that is named for the date and time and that nothing has yet.
QString unusedPathIn(const QDir& folder, const QString& extension);

/// Removes what it can, in one pass. Links are removed, never followed; a folder that is a link is left alone.
void emptyFolder(const QDir& folder);

} // namespace drawing
