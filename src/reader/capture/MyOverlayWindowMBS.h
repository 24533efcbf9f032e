#pragma once

#include "platform/ScreenCapture.h"

#include <QWidget>

namespace reader {

/// The veil over one display. It is opaque and darkens a picture of that display, so it needs no compositor.
/// All points and areas are in the desktop's coordinates.
class MyOverlayWindowMBS : public QWidget {
    Q_OBJECT

public:
    explicit MyOverlayWindowMBS(ScreenPicture display);

    /// The part that shows through.
    void setArea(const QRect& area);

signals:
    void pressed(QPoint position, quint64 milliseconds);
    void dragged(QPoint position);
    /// By Escape, or by whatever else closes a window.
    void dismissed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ScreenPicture m_display;
    QRect m_opening; ///< In the widget's own coordinates.
};

} // namespace reader
