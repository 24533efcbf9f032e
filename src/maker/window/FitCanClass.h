#pragma once

#include <QImage>
#include <QWidget>

namespace maker {

/// Shows one picture fitted and centred. The user drags it out, or copies it enlarged from a contextual menu.
class FitCanClass : public QWidget {
    Q_OBJECT

public:
    /// The largest factor that the menus offer for a copy or a drag.
    static constexpr int kLargestZoom = 5;

    explicit FitCanClass(QWidget* parent = nullptr);

    bool mNoZoom = false;             ///< A picture that fits is not enlarged.
    int mExpZoom = 1;                 ///< The factor by which a dragged picture is enlarged.
    QColor mExpBackColor = Qt::white; ///< The margin of a dragged or copied picture.

    /// Null for none. `sepa` says that the picture has margins of its own, and needs none when it is copied.
    void SetPic(const QImage& picture, bool sepa);
    const QImage& stkPic() const { return m_picture; }

    /// The picture for the clipboard or a drag; null if there is none.
    QImage clipPicture(int zoom, const QColor& margin) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QImage m_picture;
    bool m_hasMargins = false;
};

} // namespace maker
