// Preloaded into a program that is being measured. It prints a line when the window of the class PROBED_WINDOW has been
// painted on the screen.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>

namespace {

void report()
{
    std::puts("painted");
    std::fflush(stdout);
}

class Probe : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        if (window->isVisible() && window->inherits(m_probed.constData())) {
            // Queued, so that it happens after all the window's controls have been painted and shown.
            QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    QByteArray m_probed = qgetenv("PROBED_WINDOW");
};

void install()
{
    qApp->installEventFilter(new Probe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
