#include "reader/capture/ShotWin.h"

#include "controls/Dialogs.h"
#include "platform/Literals.h"
#include "platform/Sound.h"
#include "reader/capture/MyOverlayWindowMBS.h"

#include <QApplication>

#include <algorithm>

namespace reader {
namespace {

/// Time for the menu that started the capture, or an earlier veil, to leave the screen.
constexpr std::chrono::milliseconds kSettlingTime(300);

/// From the display that has the area's top left corner; null if none has, or the area is empty.
QImage pictureOf(const QRect& area, const QList<ScreenPicture>& displays)
{
    const auto display = std::ranges::find_if(
        displays, [&area](const ScreenPicture& each) { return each.geometry.contains(area.topLeft()); });
    return display == displays.end() ? QImage() : display->copy(area);
}

} // namespace

ShotWin::ShotWin(std::unique_ptr<ScreenCapture> screen)
    : m_screen(std::move(screen))
{
    m_settling.setSingleShot(true);
    m_settling.callOnTimeout(m_screen.get(), &ScreenCapture::start);
    connect(m_screen.get(), &ScreenCapture::captured, this, &ShotWin::raiseVeils);
    connect(m_screen.get(), &ScreenCapture::declined, this, &ShotWin::end);
    connect(m_screen.get(), &ScreenCapture::failed, this, [this](const QString& reason) {
        end();
        controls::showMessage(QApplication::activeWindow(), reason);
    });
}

ShotWin::~ShotWin() = default;

void ShotWin::Shot(Receiver receiver)
{
    end();
    m_receiver = std::move(receiver);
    m_settling.start(kSettlingTime);
}

void ShotWin::raiseVeils(const QList<ScreenPicture>& displays)
{
    // A late answer to a capture that was replaced.
    if (!m_receiver || m_settling.isActive())
        return;
    m_displays = displays;
    m_choice = AreaChoice(displays.first().geometry);
    for (const ScreenPicture& display : displays) {
        MyOverlayWindowMBS* veil = m_veils.emplace_back(std::make_unique<MyOverlayWindowMBS>(display)).get();
        connect(veil, &MyOverlayWindowMBS::dismissed, this, &ShotWin::end);
        connect(veil, &MyOverlayWindowMBS::pressed, this, [this](QPoint position, quint64 time) {
            if (m_choice.press(position, time))
                GetShot();
        });
        connect(veil, &MyOverlayWindowMBS::dragged, this, [this](QPoint position) {
            m_choice.drag(position);
            draw();
        });
        veil->show();
    }
    draw();
    m_veils.front()->activateWindow();
}

void ShotWin::draw()
{
    for (const auto& veil : m_veils)
        veil->setArea(m_choice.area());
}

void ShotWin::GetShot()
{
    const QImage picture = pictureOf(m_choice.area(), m_displays);
    const Receiver receiver = m_receiver;
    end();
    platform::playBundleSound(u"se033wav"_s);
    if (!picture.isNull())
        receiver(picture);
}

void ShotWin::end()
{
    m_settling.stop();
    m_receiver = {};
    m_displays.clear();
    for (auto& veil : std::exchange(m_veils, {})) {
        veil->disconnect(this);
        veil->hide();
        // It may be in the middle of the event that ends the capture.
        veil.release()->deleteLater();
    }
}

} // namespace reader
