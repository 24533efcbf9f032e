#pragma once

#include <QAbstractScrollArea>

namespace drawing {

class DrawingDocument;
class KatachiCanvas;

/// The grey area that the canvas is centred on. It scrolls a drawing that is too large for it, and a click on it clears
/// the selection.
class Backdrop : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit Backdrop(DrawingDocument& document);

    KatachiCanvas* canvas() const { return kc; }

    /// The size of the largest drawing that needs no scrolling.
    QSize room() const { return contentsRect().size(); }

signals:
    void resized();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void fitScrollBars();
    void placeCanvas();

    DrawingDocument& m_document;
    KatachiCanvas* kc;
};

} // namespace drawing
