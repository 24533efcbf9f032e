#pragma once

#include <QDir>
#include <QIcon>
#include <QImage>

namespace platform {

/// The folder of tables and pictures: ../Resources from the program file.
QDir bundleFolder();

/// The bundle picture of that name at its natural size, with its transparency; null if there is none.
QImage bundlePicture(const QString& name);

/// The same picture with twice the pixels and a device pixel ratio of 2, for widgets that paint it themselves.
QImage sharpBundlePicture(const QString& name);

/// The same picture for buttons and windows, sharp on high-resolution screens too.
QIcon bundleIcon(const QString& name);

} // namespace platform
