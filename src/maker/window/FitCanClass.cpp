#include "maker/window/FitCanClass.h"

#include "controls/DragAndDrop.h"
#include "engine/SymbolPictures.h"
#include "helpers/PictureFitting.h"
#include "maker/prefs/PreferModule.h"
#include "platform/Clipboard.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

namespace maker {

FitCanClass::FitCanClass(QWidget* parent)
    : QWidget(parent)
{
    controls::offerPictureDrag(this, [this] { return clipPicture(mExpZoom, mExpBackColor); });
}

void FitCanClass::SetPic(const QImage& picture, bool sepa)
{
    m_picture = picture;
    m_hasMargins = sepa;
    update();
}

QImage FitCanClass::clipPicture(int zoom, const QColor& margin) const
{
    return m_picture.isNull() ? QImage() : QRCodeModule::CreateClipQRCode(m_picture, !m_hasMargins, zoom, margin);
}

void FitCanClass::paintEvent(QPaintEvent*)
{
    const QRectF place = NivUtil::CalcCenterPosition(
        m_picture.size(), size(), mNoZoom ? NivUtil::Enlarging::Never : NivUtil::Enlarging::ByWholeFactor);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !PreferModule::gPref().mUseOldRenderer);
    painter.drawImage(QRect(place.topLeft().toPoint(), place.size().toSize()), m_picture);
}

void FitCanClass::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_picture.isNull())
        return;

    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (int zoom = 1; zoom <= kLargestZoom; ++zoom) {
        menu->addAction(u"コピー %1倍"_s.arg(zoom), this, [this, zoom] {
            if (const QImage picture = clipPicture(zoom, mExpBackColor); !picture.isNull()) {
                auto data = std::make_unique<QMimeData>();
                data->setImageData(picture);
                platform::setClipboardContent(std::move(data));
            }
        });
    }
    menu->popup(event->globalPos());
}

} // namespace maker
