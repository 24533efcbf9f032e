/*
 * Keeps one image, paints it unscaled, and offers it for dragging.
 */
#include "reader/pages/PictureCanvas.h"

#include "controls/DragAndDrop.h"

#include <QPainter>

namespace reader {

PictureCanvas::PictureCanvas()
{
    // The lambda reads the member when called, so a drag gets the current picture, not the one at
    // construction.
    controls::offerPictureDrag(this, [this] { return m_backdrop; });
}

void PictureCanvas::setBackdrop(const QImage& picture)
{
    m_backdrop = picture;
    update();
}

void PictureCanvas::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, m_backdrop);
}

} // namespace reader
