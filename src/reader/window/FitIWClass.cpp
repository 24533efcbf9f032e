#include "reader/window/FitIWClass.h"

#include "platform/Picture.h"

#include <QPainter>

namespace reader {

FitIWClass::FitIWClass()
{
    setFrameStyle(StyledPanel | Sunken);
}

void FitIWClass::DrawPicture()
{
    if (orgPic.isNull())
        return;
    constexpr QSize kMargins(20, 20);
    // Only the scaled picture is kept: the picture at its own size may take hundreds of megabytes.
    const QImage picture = std::exchange(orgPic, {});
    m_image = platform::scaledSharply(picture, picture.size().scaled(size() - kMargins, Qt::KeepAspectRatio));
    update();
}

void FitIWClass::clear()
{
    orgPic = {};
    m_image = {};
    update();
}

void FitIWClass::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(contentsRect(), Qt::white);
    painter.drawImage((width() - m_image.width()) / 2, (height() - m_image.height()) / 2, m_image);
    drawFrame(&painter);
}

} // namespace reader
