#pragma once

#include "drawing/model/Basyo.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace drawing {

class DrawingDocument;

/// Shows a drawing at its own size, and edits it with the mouse and the keys. Leaving the canvas with the button down
/// drags the drawing away as a picture.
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
    void dragTarget(Kado corner, QPoint step);

    DrawingDocument& m_document;
    std::optional<QImage> m_offscreen; ///< Nothing while it is out of date.
    QPoint m_pointer;
    Kado m_corner = Kado::None;
    bool mDown = false;
    bool mDrag = false; ///< The latest press has dragged the drawing out.
};

} // namespace drawing
