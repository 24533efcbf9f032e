#pragma once

#include <QIcon>
#include <QImage>

namespace NivUtil {

/// Gives a file that has just been written a custom icon of the picture, if there is one. A nearly square picture fills
/// the icon; any other is centred. An icon is an ornament, so a failure is not reported.
void AddIconPicture(const QString& path, const QImage& picture);

/// The picture stretched to the size, and opaque where the mask is black. Without a mask it keeps its own transparency;
/// without a picture the result is blank.
QImage GetToolbarIconNiv(const QImage& picture, const QImage& mask, int width, int height);

/// The icon's best member for the size, stretched to it; null if the icon has none.
QImage GetToolbarIconNiv(const QIcon& icon, int width, int height);

/// The icon of files with those four-character codes; null if there is none.
QImage GetToolbarIconNiv(const QString& type, const QString& creator, int width, int height);

} // namespace NivUtil
