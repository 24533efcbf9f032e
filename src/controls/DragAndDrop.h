#pragma once

#include <QImage>
#include <QStringList>

#include <functional>

class QMimeData;
class QWidget;

namespace controls {

/// What was dropped: files, or else a picture, or else a text; never more than one of the three.
struct Dropped {
    QStringList files;
    QImage picture;
    QString text;
    QPoint position; ///< In the coordinates of the widget that took the drop.
};

enum class Droppable { Files = 1, Picture = 2, Text = 4 };
Q_DECLARE_FLAGS(Droppables, Droppable)
Q_DECLARE_OPERATORS_FOR_FLAGS(Droppables)

/// Makes `widget` a drop target. `handler` runs just after the drag has ended, so it may open dialogs.
/// With `wantsFile`, only the files that it agrees to count; a drag without any goes on to the widget's parent.
void acceptDrops(QWidget* widget, Droppables kinds, std::function<void(const Dropped&)> handler,
                 std::function<bool(const QString& path)> wantsFile = {});

/// Lets the user drag a picture out of `widget`. `picture` is asked when a drag starts; a null one starts none.
void offerPictureDrag(QWidget* widget, std::function<QImage()> picture);

/// Drags a picture from the pointer, whose button must be down, and returns when the drag has ended. A null picture
/// starts none.
void dragPicture(QObject* source, const QImage& picture);

/// The files of this computer among the addresses that `data` holds.
QStringList localFiles(const QMimeData& data);

} // namespace controls
