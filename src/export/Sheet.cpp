/*
 * Does the picture geometry of the export. First cellsOf brings symbols to one square size, which
 * lets Sheet place them by index with the first cell's side as the step. GetFitPicture turns a
 * cell or a whole sheet into a preview.
 */
#include "export/Sheet.h"

#include "helpers/PictureFitting.h"
#include "platform/Picture.h"

#include <QPainter>

namespace {

qint64 extent(qint64 side, qint64 count, qint64 gap, qint64 margin)
{
    // There is one gap fewer than cells: 3 cells of 33 with gap 2 and margin 5 give 99 + 4 + 10 =
    // 113.
    return side * count + gap * (count - 1) + 2 * margin;
}

QImage centred(const QImage& picture, QSize size, const QColor& background)
{
    QImage canvas = platform::newPicture(size);
    canvas.fill(background);
    // The temporary painter ends with this statement, before the canvas is returned.
    QPainter(&canvas).drawImage((size.width() - picture.width()) / 2, (size.height() - picture.height()) / 2, picture);
    return canvas;
}

} // namespace

qint64 Sheet::width() const
{
    return extent(cells.first().width(), across, columnGap, margin);
}

qint64 Sheet::height() const
{
    return extent(cells.first().height(), down, rowGap, margin);
}

QImage Sheet::picture() const
{
    // Checked in 64 bits, before QSize narrows the numbers to int.
    if (!platform::isPossiblePictureSize(width(), height()))
        return {};
    QImage sheet = platform::newPicture(QSize(width(), height()));
    if (sheet.isNull())
        return {};

    QPainter painter(&sheet);
    const qint64 side = cells.first().width();
    // A grid may have more places than cells; the remaining ones stay blank.
    for (int index = 0; index < std::min<qsizetype>(cells.size(), across * down); ++index) {
        // With 3 across, index 5 is column 2 of row 1. For side 33, column gap 2 and row gap 4 its
        // corner is (70, 37), before the margin.
        const QPoint corner(index % across * (side + columnGap), index / across * (side + rowGap));
        painter.drawImage(corner + QPoint(margin, margin), cells[index]);
    }
    return sheet;
}

namespace exporting {

QList<QImage> cellsOf(const QList<QImage>& symbols, const QColor& background)
{
    constexpr int kQuietZone = 4;
    int side = 0;
    for (const QImage& symbol : symbols)
        side = std::max({side, symbol.width(), symbol.height()});
    // Symbols of 21 and 25 pixels both get cells of 33, so the smaller one has 6 pixels around it.
    side += 2 * kQuietZone;

    QList<QImage> cells;
    for (const QImage& symbol : symbols)
        cells << centred(symbol, {side, side}, background);
    return cells;
}

QPixmap GetFitPicture(const QImage& picture, QSize box, int margin, const QColor& background, qreal pixelRatio)
{
    // The margin is the total for both sides, so 20 leaves 10 at each edge. Sizes are in device
    // pixels: a box of 50 at ratio 2 is drawn 100 wide and shown as 50.
    const QSize size = picture.size().scaled((box - QSize(margin, margin)) * pixelRatio, Qt::KeepAspectRatio);
    // A very thin picture could scale to a side of 0, hence the minimum of 1. A null picture skips
    // stretching and leaves the bare background.
    const QImage fitted = picture.isNull() ? picture : NivUtil::stretched(picture, size.expandedTo({1, 1}));
    QPixmap preview = QPixmap::fromImage(centred(fitted, box * pixelRatio, background));
    preview.setDevicePixelRatio(pixelRatio);
    return preview;
}

} // namespace exporting
