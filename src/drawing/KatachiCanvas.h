#pragma once

#include "drawing/model/Basyo.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace drawing {

class DrawingDocument;

/// Shows a drawing at its own size, and edits it with the mouse and the keys. Leaving the canvas with the button down
/// drags the drawing away as a picture.
///
/// Tab selects the next shape, from the lowest to the topmost, and Shift+Tab the one before; past either end the
/// keyboard goes on to the window's next control with no shape selected. Ctrl+Tab and Ctrl+Shift+Tab go there at once
/// and keep the selection, for the inspector; Esc clears it.
class KatachiCanvas : public QWidget {
    Q_OBJECT

public:
    explicit KatachiCanvas(DrawingDocument& document, QWidget* parent = nullptr);

    /// Lets the user pick the background colour.
    void Haikei();

    /// What the canvas shows, handles included, at the output zoom; null if there can be no such picture.
    QImage MakeResultPicture();

    /// Whether a drop might be the canvas's own drawing: from a drag out of it until the next press.
    bool refusesDrops() const { return mDown || mDrag; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Update(const QRect& area);
    const QImage& offscreen();
    void setDown(bool down);
    /// False past the last or the first shape, where the keyboard is to leave.
    bool selectNext(bool forward);
    void dragTarget(Kado corner, QPoint step);

    DrawingDocument& m_document;
    std::optional<QImage> m_offscreen; ///< Nothing while it is out of date.
    QPoint m_pointer;
    Kado m_corner = Kado::None;
    bool mDown = false;
    bool mDrag = false; ///< The latest press has dragged the drawing out.
};

} // namespace drawing
