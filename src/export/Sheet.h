#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPixmap>

/// Symbols arranged as a grid in one picture. Gaps and margin are in pixels, and not negative.
struct Sheet {
    QList<QImage> cells; ///< At least one, all of the same square size.
    int across = 1;
    int down = 1;
    int columnGap = 0;
    int rowGap = 0;
    int margin = 0;

    qint64 width() const;
    qint64 height() const;

    /// The cells row by row on white; null if that is too large to make.
    QImage picture() const;
};

namespace exporting {

/// Each symbol centred on a square of `background` that leaves four pixels around the largest of them.
QList<QImage> cellsOf(const QList<QImage>& symbols, const QColor& background);

/// A preview: `picture` as large as fits into `box` less `margin`, centred on `background`. It is made for a screen
/// with `pixelRatio` pixels to a point.
QPixmap GetFitPicture(const QImage& picture, QSize box, int margin, const QColor& background, qreal pixelRatio);

} // namespace exporting
