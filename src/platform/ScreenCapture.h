#pragma once

#include <QImage>
#include <QObject>

#include <memory>

/// What one display showed at some moment.
struct ScreenPicture {
    QRect geometry; ///< In the desktop's coordinates.
    QImage pixels;  ///< More than `geometry` has on a high-resolution display.

    /// An area of the desktop, at the resolution of `pixels`. What lies beyond this display is white.
    QImage copy(const QRect& area) const;
};

/// Takes pictures of all displays. Each `start` is answered by one of the signals, perhaps before it returns.
class ScreenCapture : public QObject {
    Q_OBJECT

public:
    /// The way that works on the desktop where the program runs.
    static std::unique_ptr<ScreenCapture> forThisDesktop();

    /// A capture that is still unanswered is given up.
    virtual void start() = 0;

signals:
    void captured(const QList<ScreenPicture>& displays);
    /// The desktop asked the user, who said no.
    void declined();
    void failed(const QString& reason);
};
