#include "controls/Window.h"

#include "controls/Look.h"
#include "platform/Literals.h"

#include <QEvent>

namespace {

constexpr int kMenuBarHeight = 24;

Panel* newContent(QSize size, QWidget* window)
{
    auto* content = new Panel({0, 0, size.width(), size.height()}, window);
    content->setFont(controls::formFont());
    return content;
}

} // namespace

Window::Window(QSize designedSize, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_content(newContent(designedSize, this))
    , m_minimumContentSize(designedSize)
{
    setAttribute(Qt::WA_DeleteOnClose);
    reframe(designedSize);
}

void Window::setMenus(const std::vector<MenuItem>& menus, const Commands* programCommands)
{
    const QSize size = contentSize();
    m_menuBar = new MenuBar(menus, programCommands, this);
    m_menuBar->setFixedHeight(kMenuBarHeight);
    m_menuBar->setAutoFillBackground(true);
    reframe(size);
}

void Window::setTitle(const QString& title)
{
    m_title = title;
    // Qt takes a doubled placeholder as text.
    setWindowTitle(QString(title).replace(u"[*]"_s, u"[*][*]"_s) + u"[*]"_s);
}

QSize Window::contentSize() const
{
    return size() - QSize(0, contentTop());
}

void Window::resizeContent(QSize size)
{
    resize(size + QSize(0, contentTop()));
    placeChildren();
}

void Window::setMinimumContentSize(QSize size)
{
    m_minimumContentSize = size;
    reframe(contentSize());
}

void Window::setTopInset(int pixels)
{
    const QSize size = contentSize();
    m_topInset = pixels;
    reframe(size);
}

void Window::setTopStretch(int pixels)
{
    m_topStretch = pixels;
    placeChildren();
}

void Window::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        emit activated();
}

void Window::resizeEvent(QResizeEvent*)
{
    placeChildren();
}

int Window::contentTop() const
{
    return (m_menuBar ? kMenuBarHeight : 0) + m_topInset;
}

/// Fits the window around content of that size, after what lies above the content has changed.
void Window::reframe(QSize size)
{
    setMinimumSize(m_minimumContentSize + QSize(0, contentTop()));
    if (isMaximized() || isFullScreen())
        placeChildren();
    else
        resizeContent(size);
}

void Window::placeChildren()
{
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, width(), kMenuBarHeight);
    m_content->setGeometry(QRect({0, contentTop()}, contentSize()).adjusted(0, m_topStretch, 0, 0));
}

Dialog::Dialog(QSize size, QWidget* parent)
    : QDialog(parent)
    , m_content(newContent(size, this))
{
    setFixedSize(size);
}

void controls::bringToFront(QWidget* window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
