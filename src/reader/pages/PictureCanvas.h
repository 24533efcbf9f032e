#pragma once

#include <QImage>
#include <QWidget>

namespace reader {

/// Shows a picture at its own size in the top left corner, and lets the user drag it out.
class PictureCanvas : public QWidget {
    Q_OBJECT

public:
    PictureCanvas();

    const QImage& backdrop() const { return m_backdrop; }
    void setBackdrop(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_backdrop;
};

} // namespace reader
