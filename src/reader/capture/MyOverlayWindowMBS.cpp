/*
 * Paints the display's picture, darkened outside an opening, and turns input into signals. Presses
 * and drags go out in desktop coordinates; the chosen area comes back through setArea, which
 * shifts it into the widget's own. Escape and closing both emit dismissed.
 */
#include "reader/capture/MyOverlayWindowMBS.h"

#include "platform/Literals.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

namespace reader {
namespace {

constexpr QColor kVeil(0, 0, 0, 160);
constexpr QColor kOpening(0, 0, 0, 20);

} // namespace

MyOverlayWindowMBS::MyOverlayWindowMBS(ScreenPicture display)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_display(std::move(display))
{
    setWindowTitle(u"Shot"_s);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Closing a veil must not count as closing the application's last window.
    setAttribute(Qt::WA_QuitOnClose, false);
    setCursor(Qt::CrossCursor);
    if (QScreen* screen = QGuiApplication::screenAt(m_display.geometry.center()))
        setScreen(screen);
    setGeometry(m_display.geometry);
    setWindowState(Qt::WindowFullScreen);
}

void MyOverlayWindowMBS::setArea(const QRect& area)
{
    const QRect opening = area.translated(-m_display.geometry.topLeft());
    // Repaints just where the old and new openings differ; `exchange` stores the new one and
    // yields the old.
    update(QRegion(opening).xored(std::exchange(m_opening, opening)));
}

void MyOverlayWindowMBS::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(rect(), m_display.pixels);
    painter.fillRect(m_opening, kOpening);
    // The veil is translucent, so it goes around the opening: over it, it would darken the part
    // that is to show through.
    for (const QRect& band : QRegion(rect()).subtracted(m_opening))
        painter.fillRect(band, kVeil);
}

void MyOverlayWindowMBS::mousePressEvent(QMouseEvent* event)
{
    // Not the event's global position, which Wayland does not tell.
    emit pressed(m_display.geometry.topLeft() + event->pos(), event->timestamp());
}

void MyOverlayWindowMBS::mouseMoveEvent(QMouseEvent* event)
{
    emit dragged(m_display.geometry.topLeft() + event->pos());
}

void MyOverlayWindowMBS::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        emit dismissed();
}

void MyOverlayWindowMBS::closeEvent(QCloseEvent*)
{
    emit dismissed();
}

} // namespace reader
