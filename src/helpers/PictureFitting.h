#pragma once

#include <QColor>
#include <QImage>

namespace NivUtil {

enum class Enlarging { ByWholeFactor, Never };

/// Where a picture lies when it is centred in an area: shrunk to fit if it is too large, else enlarged by the largest
/// whole factor that fits.
QRectF CalcCenterPosition(QSize picture, QSize area, Enlarging enlarging = Enlarging::ByWholeFactor);

void NivFillColor(QImage& canvas, const QColor& colour);

/// Draws the picture at `CalcCenterPosition`, cut to whole pixels. Only a picture that shrinks is smoothed.
void DrawCenter(const QImage& picture, QImage& canvas, Enlarging enlarging = Enlarging::ByWholeFactor);

/// The same on a canvas filled with `background`.
void DrawCenter(const QImage& picture, QImage& canvas, const QColor& background);

/// Draws the mask that belongs to `DrawCenter`: black where the picture lies and white around it.
void DrawCenterPicFillMask(const QImage& picture, QImage& canvas);

/// The picture at another size, with its transparency: smoothed where it shrinks, in sharp blocks where it grows.
QImage stretched(const QImage& picture, QSize size);

} // namespace NivUtil
