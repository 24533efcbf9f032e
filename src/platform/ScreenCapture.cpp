/*
 * Grabs every screen directly, or hands the work to the portal on a Wayland desktop. The direct
 * way emits its signal before `start` returns, so receivers must be connected first. Pictures then
 * serve as sources from which areas are cut.
 */
#include "platform/ScreenCapture.h"

#include "platform/Literals.h"
#include "platform/Picture.h"
#include "platform/ScreenshotPortal.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace {

class DirectCapture : public ScreenCapture {
public:
    void start() override
    {
        QList<ScreenPicture> displays;
        for (QScreen* screen : QGuiApplication::screens()) {
            if (const QImage pixels = platform::flattened(screen->grabWindow().toImage()); !pixels.isNull())
                displays.append({screen->geometry(), pixels});
        }
        if (displays.isEmpty())
            emit failed(u"この環境では画面を読み取れません。"_s);
        else
            emit captured(displays);
    }
};

/// Also true for an X11 client of a Wayland desktop, which sees only the windows of other X11 clients.
bool isWaylandDesktop()
{
    return QGuiApplication::platformName().startsWith(u"wayland") || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

} // namespace

QImage ScreenPicture::copy(const QRect& area) const
{
    // With 3840 pixels for a geometry 1920 wide, the scale is 2: an area of 100×50 gives 200×100
    // pixels. A display at x 1920 is drawn at -160 for an area that begins at 2000.
    const qreal scale = qreal(pixels.width()) / geometry.width();
    QImage picture = platform::newPicture(area.size() * scale);
    if (!picture.isNull())
        QPainter(&picture).drawImage((geometry.topLeft() - area.topLeft()) * scale, pixels);
    return picture;
}

std::unique_ptr<ScreenCapture> ScreenCapture::forThisDesktop()
{
    if (isWaylandDesktop())
        return std::make_unique<ScreenshotPortal>();
    return std::make_unique<DirectCapture>();
}
