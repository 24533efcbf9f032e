#pragma once

#include "drawing/model/Basyo.h"
#include "drawing/model/ShapeText.h"

#include <QColor>
#include <QImage>

class QPainter;

namespace drawing {

enum class ShapeKind { Rectangle, Ellipse, Text, Image };

/// The word that files store for a kind. It is also the caption of its button, and the stem of its shapes' names.
QString kindName(ShapeKind kind);

/// Keeps the copy of a picture in which pure white is transparent, since finding it visits every pixel.
class KeyedPictureCache {
public:
    const QImage& of(const QImage& picture) const;

    /// What is cached is no part of a shape's value.
    bool operator==(const KeyedPictureCache&) const { return true; }

private:
    mutable qint64 m_source = 0;
    mutable QImage m_keyed;
};

/// One shape of a drawing.
struct Katachi {
    static constexpr int kUsualTextSize = 12;

    QString syurui; ///< A `kindName`. A shape of any other kind is kept, and draws nothing.
    basyo ichi;
    QString name;                   ///< Also the text that a text shape shows.
    QImage pic;                     ///< Of an image shape only.
    QColor sen_iro = Qt::black;     ///< The colour of the line or the text.
    QColor nuri_iro = Qt::white;    ///< The colour of the fill.
    int sen_futosa = 1;             ///< The width of the line, which lies inside the bounds.
    bool toumei = false;            ///< Not filled; of an image: pure white is transparent.
    int moji_size = kUsualTextSize; ///< In pixels.
    QString moji_font = QStringLiteral("Osaka");
    bool moji_bold = false;
    bool moji_italic = false;
    double msk = 0; ///< Transparency in percent.
    KeyedPictureCache mac;
    TextLayoutCache lines; ///< Of a text shape.

    bool is(ShapeKind kind) const { return syurui == kindName(kind); }

    /// Draws nothing while the width or the height is below 1.
    void Draw(QPainter& surface) const;

    /// Draws the four handles that mark a selected shape.
    void DrawAnchor(QPainter& surface) const;

    /// An area outside which neither the shape nor its handles paint.
    QRect extent() const;

    /// Gives a new shape its first bounds, in the middle of a drawing: an image has the size of its picture, and a text
    /// starts where any other shape would and is as large as its name.
    void centreIn(QSize drawing);

    /// Sets the height to that of the name wrapped to the width.
    void ChangeStrObjHeight();

    bool operator==(const Katachi&) const = default;
};

} // namespace drawing
