/*
 * Paints a page of emoji and turns the pointer's position into a cell, and the cell into a table
 * row. A move stores the row's key in emojiUnicode, and a press drags the tag made from it. So a
 * press does nothing unless the last move found an emoji.
 */
#include "mobile/palette/EmojiGrid.h"

#include "mobile/EmojiTags.h"
#include "platform/Bundle.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using sheets::kScreenCells;

namespace {

/// The gap after a picture belongs to its cell, and the margin to the first one.
int cellAt(QPoint point)
{
    // The point (14, 27) gives column 13 / 13 = 1 and row 26 / 13 = 2, so cell 2 * 16 + 1 = 33. At
    // position 0, -1 / 13 truncates to 0, which puts the margin in the first cell.
    const auto step = [](int position) { return (position - kScreenCells.margin) / kScreenCells.pitch; };
    return step(point.y()) * sheets::kColumns + step(point.x());
}

} // namespace

EmojiGrid::EmojiGrid(const sheets::GridPage& page, const QList<EmojiRow>& table)
    : m_page(page)
    , m_table(table)
{
    if (qApp->devicePixelRatio() > 1)
        m_page.grid = page.grid.doubled();
    // A preview enlarges its cell, and would be blurred on any screen.
    m_page.preview = page.preview.doubled();
    m_gridSheet = platform::bundlePicture(m_page.grid.pictureName());
    m_previewSheet = platform::bundlePicture(m_page.preview.pictureName());
    setMouseTracking(true);
}

void EmojiGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int cell = 0; cell < m_page.cellCount(); ++cell)
        painter.drawImage(kScreenCells.cell(cell), m_gridSheet, m_page.grid.cell(cell));
}

void EmojiGrid::mouseMoveEvent(QMouseEvent* event)
{
    // Cleared before the checks, so that a move that ends early leaves no old key to drag.
    emojiUnicode.clear();
    // While a button is held, moves outside the grid come here too.
    if (!QApplication::activeWindow() || !rect().contains(event->pos()))
        return;
    const int cell = cellAt(event->pos());
    const EmojiRow row = rowOfCell(cell);
    emojiUnicode = row.key;
    emit hovered(row, m_previewSheet.copy(m_page.preview.cell(cell)));
}

void EmojiGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || emojiUnicode.isEmpty())
        return;
    auto* data = new QMimeData;
    data->setText(ZivoriQRCodeUtilities::emojiTag(m_page.owner, emojiUnicode));
    auto* drag = new QDrag(this);
    // The drag takes ownership of the data.
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

void EmojiGrid::leaveEvent(QEvent*)
{
    emojiUnicode.clear();
    emit left();
}

EmojiRow EmojiGrid::rowOfCell(int cell) const
{
    // Cell 5 of a page that starts at 257 stands for number 262.
    const int number = m_page.firstNumber + cell;
    const auto found = std::ranges::find(m_table, number, &EmojiRow::number);
    return found == m_table.end() ? EmojiRow{.number = number} : *found;
}
