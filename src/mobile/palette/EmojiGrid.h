#pragma once

#include "mobile/EmojiTables.h"
#include "mobile/palette/EmojiSheets.h"

#include <QWidget>

/// One page of a carrier's emoji. It tells which one the pointer is over, and a press drags that one's tag.
class EmojiGrid : public QWidget {
    Q_OBJECT

public:
    /// `table` may hold the rows of other pages too.
    EmojiGrid(const sheets::GridPage& page, const QList<EmojiRow>& table);

signals:
    /// The pointer is over a cell, and the program is active. Of a cell without an emoji, `row` has only the number.
    void hovered(const EmojiRow& row, const QImage& preview);
    void left();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    EmojiRow rowOfCell(int cell) const;

    sheets::GridPage m_page;
    QList<EmojiRow> m_table;
    QImage m_gridSheet;
    QImage m_previewSheet;
    QString emojiUnicode; ///< The key that a press would drag; empty if there is none.
};
