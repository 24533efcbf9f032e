// Preloaded into a program that is being measured. It prints a line when the window of the class PROBED_WINDOW has been
// painted, and clicks away any window that comes before it, which ends the maker's splash without its two seconds.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <cstdio>

namespace {

void report()
{
    std::puts("painted");
    std::fflush(stdout);
}

void click(QWidget* window)
{
    QMouseEvent press(QEvent::MouseButtonPress, {}, {}, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(window, &press);
}

class Probe : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        // Queued, so that it happens after all the window's controls have been painted and shown.
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (window->inherits(m_probed.constData())) {
            QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
            qApp->removeEventFilter(this);
        } else if (std::exchange(m_clicked, window) != window) {
            QMetaObject::invokeMethod(
                window, [window] { click(window); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QByteArray m_probed = qgetenv("PROBED_WINDOW");
    QWidget* m_clicked = nullptr;
};

void install()
{
    QCoreApplication::instance()->installEventFilter(new Probe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
