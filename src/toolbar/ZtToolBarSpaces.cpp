#include "toolbar/ZtToolBarSpaces.h"

#include "platform/Literals.h"
#include "toolbar/ZtToolbar.h"

#include <QGuiApplication>
#include <QPainter>

namespace {

constexpr int kSeparatorWidth = 9;
// Translucent, because the skin beneath may be light or dark whatever the palette is.
constexpr QColor kLightBevel(255, 255, 255, 56);
constexpr QColor kDarkBevel(0, 0, 0, 64);
constexpr int kLeastFixedSpace = 8;
constexpr int kGlyphShadowAlpha = 0x33;

/// A small icon made of lines with a faint shadow, in the colour of list text.
QImage glyph(const QList<QLine>& lines)
{
    QImage image(ZtToolBarItem::kSmallIconSize, ZtToolBarItem::kSmallIconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QColor ink = QGuiApplication::palette().color(QPalette::Text);
    QColor shadow = ink;
    shadow.setAlpha(kGlyphShadowAlpha);

    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(shadow);
    for (const QLine& line : lines)
        painter.drawLine(line.translated(1, 1));
    painter.setPen(ink);
    painter.drawLines(lines);
    return image;
}

bool isDynamicSpace(const ZtToolBarItem* item)
{
    return qobject_cast<const ZtToolBarDynamicSpace*>(item);
}

} // namespace

int ToolbarFiller::Height() const
{
    return Parent() ? Parent()->height() : 0;
}

/// Space is empty, also while an item is moved across it.
void ToolbarFiller::Draw(QPainter& /*painter*/, QPoint /*at*/, bool /*pressed*/, ToolbarMode /*mode*/,
                         bool /*reordering*/) const
{}

QString ZtToolBarSeparator::Caption() const
{
    return u"Separator"_s;
}

int ZtToolBarSeparator::Width(ToolbarMode /*mode*/) const
{
    return kSeparatorWidth;
}

QImage ZtToolBarSeparator::Icon(bool /*small*/) const
{
    QList<QLine> dots;
    for (int x = 3; x <= 13; x += 2)
        dots.append({x, 8, x, 8});
    return glyph(dots);
}

void ZtToolBarSeparator::Draw(QPainter& painter, QPoint at, bool /*pressed*/, ToolbarMode /*mode*/,
                              bool /*reordering*/) const
{
    const QLine line(at.x() + kSeparatorWidth / 2, at.y() + 2, at.x() + kSeparatorWidth / 2, Height() - 5);
    painter.setPen(kLightBevel);
    painter.drawLine(line);
    painter.setPen(kDarkBevel);
    painter.drawLine(line.translated(1, 0));
}

ZtToolBarFixedSpace::ZtToolBarFixedSpace(int width)
{
    setWidth(width);
}

QString ZtToolBarFixedSpace::Caption() const
{
    return u"(Fixed Space : %1 px)"_s.arg(Width());
}

void ZtToolBarFixedSpace::setWidth(int width)
{
    ToolbarFiller::setWidth(std::max(kLeastFixedSpace, width));
}

QImage ZtToolBarFixedSpace::Icon(bool /*small*/) const
{
    return glyph({{3, 8, 13, 8}, {3, 5, 3, 11}, {13, 5, 13, 11}});
}

QString ZtToolBarDynamicSpace::Caption() const
{
    return u"(Dynamic Space)"_s;
}

int ZtToolBarDynamicSpace::Width(ToolbarMode /*mode*/) const
{
    const ZtToolbar* bar = Parent();
    if (!bar)
        return 0;

    int free = bar->BarWidth();
    QList<const ZtToolBarItem*> spaces;
    for (const ZtToolBarItem* item : bar->Items()) {
        if (isDynamicSpace(item))
            spaces.append(item);
        else
            free -= item->Width(bar->Mode());
    }

    // Each space divides what those before it left, so that the later ones take the pixels lost to rounding.
    free = std::max(0, free);
    int sharing = spaces.size();
    for (const ZtToolBarItem* space : spaces) {
        const int share = free / sharing--;
        if (space == this)
            return share;
        free -= share;
    }
    return 0;
}

QImage ZtToolBarDynamicSpace::Icon(bool /*small*/) const
{
    return glyph({{3, 8, 13, 8}, {3, 8, 6, 5}, {3, 8, 6, 11}, {10, 5, 13, 8}, {10, 11, 13, 8}});
}
