#pragma once

#include <QFrame>
#include <QImage>

namespace reader {

/// A white well that shows a picture as large as fits, with sharp edges.
class FitIWClass : public QFrame {
    Q_OBJECT

public:
    FitIWClass();

    /// At its own size. It shows from the next `DrawPicture`, which lets go of it.
    QImage orgPic;

    /// Without `orgPic` the well keeps what it shows.
    void DrawPicture();

    /// Shows nothing, until a picture is drawn.
    void clear();

    /// The scaled picture that shows.
    const QImage& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

} // namespace reader
