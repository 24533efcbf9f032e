/*
 * Turns Qt's drag events into calls of plain callbacks, through event filters that are children of
 * the widget they watch and so end with it. On the receiving side a filter settles on one kind of
 * content at each enter, move and drop, and hands a copy to the handler through the event loop. On
 * the sending side another filter remembers where the left button went down, and starts a drag
 * once the pointer is far enough from there.
 */
#include "controls/DragAndDrop.h"

#include "platform/Files.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace controls {
namespace {

class DropTarget : public QObject {
public:
    DropTarget(QWidget* widget, Droppables kinds, std::function<void(const Dropped&)> handler,
               std::function<bool(const QString&)> wantsFile)
        : QObject(widget)
        , m_kinds(kinds)
        , m_handler(std::move(handler))
        , m_wantsFile(std::move(wantsFile))
    {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove && event->type() != QEvent::Drop)
            return false;
        // Enter and move events derive from QDropEvent, so one cast serves all three.
        auto* drop = static_cast<QDropEvent*>(event);
        const std::optional<Droppable> kind = kindOf(*drop->mimeData());
        if (!kind)
            return false;

        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // The content is copied out now, since Qt's data need not outlive the event. The queued
        // call has this filter as its context, so it is dropped if the widget is destroyed first.
        if (event->type() == QEvent::Drop)
            QMetaObject::invokeMethod(
                this, [this, dropped = take(*drop, *kind)] { m_handler(dropped); }, Qt::QueuedConnection);
        return true;
    }

private:
    QStringList wantedFiles(const QMimeData& data) const
    {
        QStringList files = m_kinds.testFlag(Droppable::Files) ? localFiles(data) : QStringList();
        files.removeIf([this](const QString& path) { return m_wantsFile && !m_wantsFile(path); });
        return files;
    }

    std::optional<Droppable> kindOf(const QMimeData& data) const
    {
        // Files come first, then a picture, then text. When wantsFile refuses every file, a
        // picture that comes with them can still be taken, but not their address as text.
        if (!wantedFiles(data).isEmpty())
            return Droppable::Files;
        if (m_kinds.testFlag(Droppable::Picture) && data.hasImage())
            return Droppable::Picture;
        // A dragged file also offers its address as text.
        if (m_kinds.testFlag(Droppable::Text) && data.hasText() && localFiles(data).isEmpty())
            return Droppable::Text;
        return std::nullopt;
    }

    Dropped take(const QDropEvent& event, Droppable kind) const
    {
        const QMimeData& data = *event.mimeData();
        return {
            .files = wantedFiles(data),
            .picture = kind == Droppable::Picture ? qvariant_cast<QImage>(data.imageData()) : QImage(),
            .text = kind == Droppable::Text ? data.text() : QString(),
            .position = event.position().toPoint(),
        };
    }

    Droppables m_kinds;
    std::function<void(const Dropped&)> m_handler;
    std::function<bool(const QString&)> m_wantsFile;
};

class PictureDragSource : public QObject {
public:
    PictureDragSource(QWidget* widget, std::function<QImage()> picture)
        : QObject(widget)
        , m_picture(std::move(picture))
    {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* press = static_cast<QMouseEvent*>(event);
            // A press of another button clears the point, so a move after it starts nothing.
            m_pressed = press->button() == Qt::LeftButton ? std::optional(press->pos()) : std::nullopt;
        } else if (event->type() == QEvent::MouseMove && startsDrag(*static_cast<QMouseEvent*>(event))) {
            // Cleared first, since the drag runs an event loop of its own and the next one must
            // wait for a new press.
            m_pressed.reset();
            dragPicture(parent(), m_picture());
            return true;
        }
        return false;
    }

private:
    bool startsDrag(const QMouseEvent& move) const
    {
        // The distance is the sum of both offsets: 6 right and 5 down count as 11.
        return m_pressed && move.buttons().testFlag(Qt::LeftButton)
               && (move.pos() - *m_pressed).manhattanLength() >= QApplication::startDragDistance();
    }

    std::function<QImage()> m_picture;
    std::optional<QPoint> m_pressed;
};

} // namespace

void acceptDrops(QWidget* widget, Droppables kinds, std::function<void(const Dropped&)> handler,
                 std::function<bool(const QString&)> wantsFile)
{
    widget->setAcceptDrops(true);
    widget->installEventFilter(new DropTarget(widget, kinds, std::move(handler), std::move(wantsFile)));
}

void offerPictureDrag(QWidget* widget, std::function<QImage()> picture)
{
    widget->installEventFilter(new PictureDragSource(widget, std::move(picture)));
}

void dragPicture(QObject* source, const QImage& picture)
{
    if (picture.isNull())
        return;
    constexpr QSize kLargestPreview(128, 128);
    auto* data = new QMimeData;
    data->setImageData(picture);
    // The drag takes ownership of the data, and Qt deletes the drag itself once it is over.
    auto* drag = new QDrag(source);
    drag->setMimeData(data);
    // A picture of 512 by 256 is shown as 128 by 64, while one of 40 by 30 keeps its size, since
    // the bounds are no larger than the picture.
    drag->setPixmap(QPixmap::fromImage(picture.scaled(picture.size().boundedTo(kLargestPreview), Qt::KeepAspectRatio)));
    drag->setHotSpot(drag->pixmap().rect().center());
    drag->exec(Qt::CopyAction);
}

QStringList localFiles(const QMimeData& data)
{
    QStringList files;
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile())
            continue;
        // Qt leaves encoded the bytes of a name that are no UTF-8, and would drop them on its way to a path.
        const bool onThisComputer = url.host().isEmpty() || url.host() == u"localhost";
        const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        // With another host, such as server and the path /share/a, the result is //server/share/a.
        files << (onThisComputer ? platform::pathFromBytes(bytes) : url.toLocalFile());
    }
    return files;
}

} // namespace controls
