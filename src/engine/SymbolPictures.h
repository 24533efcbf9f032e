#pragma once

// From one picture of a symbol to another. Results are RGB32, and never smoothed.

#include <QColor>
#include <QImage>
#include <QList>

namespace QRCodeModule {

/// The upright symbol that a picture shows, black and white at one pixel a module; null if none is found.
QImage GetQRTrimmingPicture(const QImage& picture);

/// Every whole upright symbol of a version's size that a picture shows, wherever it lies, black and white at one pixel
/// a module; row by row from the top, each row from the left.
QList<QImage> GetQRSymbolPictures(const QImage& picture);

/// A symbol at one pixel a module, enlarged for the clipboard or a drag; with `border`, inside a quiet zone of that
/// colour. A scale that is not positive counts as 1. Null if the result would be too large.
QImage CreateClipQRCode(const QImage& picture, bool border, double scale = 1, const QColor& colour = Qt::white);

/// The picture on a white square that is 8 pixels wider; a blank one of 50 pixels for a null picture.
QImage AddQRCodeFrame(const QImage& picture);

} // namespace QRCodeModule
