#pragma once

#include <QImage>

class QPainter;

/// The picture operations behind the toolbar's icons and skins.
///
/// A mask is a grey picture in which black is opaque. Sizes are in device-independent pixels, and each result keeps
/// the device pixel ratio of its source. A null picture gives a null picture.
namespace ZtPictureExt {

/// `picture`, opaque where `mask` is black.
QImage WithMask(const QImage& picture, const QImage& mask);

/// The left half of `picture` with the right half as its mask. An odd last column is dropped.
QImage CompositePictureAndMaskImage(const QImage& picture);

/// `picture` reduced to fit `width` x `height` with its aspect kept. It is never enlarged.
QImage ResizeTo(const QImage& picture, int width, int height);

/// Lays `color` over `picture` with an opacity of `amount`, from 0 to 1. The transparency stays as it is.
void Tint(QImage& picture, const QColor& color, float amount);

/// `picture` at a quarter of its opacity.
QImage Ghost(const QImage& picture);

/// Draws `text` as lines broken at blanks, each centred in `width` pixels from `x`. The first baseline is at `y`.
void DrawCenteredString(QPainter& painter, const QString& text, int x, int y, int width);

} // namespace ZtPictureExt
