/*
 * Wraps, measures and draws the name of a shape. `textSize` and `drawText` both go through the
 * shape's own `TextLayoutCache`, which compares the name, font, width and height it last worked
 * for with those now asked for, and has `layOut` start afresh if they do not fit. Text is laid out
 * from a top of 0, and only drawing adds the place of the shape.
 */
#include "drawing/model/ShapeText.h"

#include "drawing/model/Katachi.h"
#include "platform/Text.h"
#include "platform/Wrapping.h"

#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace drawing {

struct TextLayoutCache::Lines {
    QString name;
    QFont font;
    int width = 0;
    int height = 0;     ///< Lines were set down to here,
    bool whole = false; ///< or all of them.
    // Covers the lines set so far, so it is the size of the full name only if `whole` is true.
    QSize size;
    QTextLayout layout;
};

namespace {

int gLayoutsMade = 0;

QFont fontOf(const Katachi& shape)
{
    QFont font({shape.moji_font, kFallbackFont.toString()});
    font.setPixelSize(shape.moji_size);
    font.setBold(shape.moji_bold);
    font.setItalic(shape.moji_italic);
    // The coloured fringes that suit one screen do not belong in a picture file.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

/// Sets the lines that start within `lines.height`, and notes the size that they take.
void layOut(TextLayoutCache::Lines& lines)
{
    ++gLayoutsMade;
    // `QTextLayout` starts a new line at this separator, but not at a line feed.
    const QString text = platform::withLineEnds(lines.name, QChar(QChar::LineSeparator));
    QTextOption option;
    option.setWrapMode(platform::wrapModeFor(text));
    // The direction that Qt would find, found once: Qt looks for it again in a text without letters at each use.
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    QTextLayout& layout = lines.layout;
    layout.setTextOption(option);
    layout.setFont(lines.font);
    layout.setText(text);

    QSize size(0, 0);
    layout.beginLayout();
    // Tests where the next line would start, not where it ends. With a height of 30 and lines of
    // 14, those at 0, 14 and 28 are set, and the size becomes 42.
    while (size.height() <= lines.height) {
        QTextLine line = layout.createLine();
        // Only a failed request for one more line shows that the text has ended.
        if (!line.isValid()) {
            lines.whole = true;
            break;
        }
        line.setLineWidth(lines.width);
        line.setPosition(QPoint(0, size.height()));
        // Rounding each height up keeps every line on a whole pixel.
        size = {std::max(size.width(), qCeil(line.naturalTextWidth())), size.height() + qCeil(line.height())};
    }
    layout.endLayout();
    lines.size = size;
}

} // namespace

// Defaulted here rather than in the header, because `unique_ptr` can delete a `Lines` only where
// that type is complete.
TextLayoutCache::TextLayoutCache() = default;
TextLayoutCache::~TextLayoutCache() = default;
TextLayoutCache::TextLayoutCache(const TextLayoutCache& /*other*/) {}
TextLayoutCache::TextLayoutCache(TextLayoutCache&&) noexcept = default;
TextLayoutCache& TextLayoutCache::operator=(TextLayoutCache&&) noexcept = default;

TextLayoutCache& TextLayoutCache::operator=(const TextLayoutCache& other)
{
    // The old lines belong to the value being replaced. Assigning a shape to itself changes
    // nothing, so they stay.
    if (this != &other)
        m_lines.reset();
    return *this;
}

const TextLayoutCache::Lines& TextLayoutCache::of(const Katachi& shape, int width, int height) const
{
    const QFont font = fontOf(shape);
    // Lines set down to 300 also serve a request for 200; one for 400 sets them all again, unless
    // the text had already ended. The reference returned lasts only until the next such renewal.
    const bool current = m_lines && m_lines->name == shape.name && m_lines->font == font && m_lines->width == width
                         && (m_lines->whole || m_lines->height >= height);
    if (!current) {
        m_lines = std::make_unique<Lines>();
        m_lines->name = shape.name;
        m_lines->font = font;
        m_lines->width = width;
        m_lines->height = height;
        layOut(*m_lines);
    }
    return *m_lines;
}

int TextLayoutCache::layoutsMade()
{
    return gLayoutsMade;
}

QSize textSize(const Katachi& shape, int width)
{
    return shape.lines.of(shape, width, basyo::kReach).size;
}

void drawText(QPainter& surface, const Katachi& shape, int bottom)
{
    // Negative if the shape starts below `bottom`; new lines are then not set at all, and nothing
    // is drawn.
    const int height = bottom - shape.ichi.T;
    const QTextLayout& layout = shape.lines.of(shape, shape.ichi.W, height).layout;
    surface.setPen(shape.sen_iro);
    const QPointF origin = shape.ichi.rect().topLeft();
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        // The cache may hold more lines than asked for, for example after `textSize` measured at
        // the same width.
        if (line.y() > height)
            break;
        line.draw(&surface, origin);
    }
}

} // namespace drawing
