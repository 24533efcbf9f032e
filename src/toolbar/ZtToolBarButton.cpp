/*
 * Measures and draws push buttons for every toolbar mode. Draw takes the caption width from SW,
 * chooses full or half-size Looks, has arrange place the parts, and paints ground, caption and
 * icon in that order. The const methods fill caches for the measured caption, the half-size icon
 * and the shaded copies, so a new icon must go through MakeIcon, which drops the old pictures.
 * Measuring works without a toolbar, but drawing needs one. Sticky buttons add a ground of their
 * own and keep one another released through the toolbar's items.
 */
#include "toolbar/ZtToolBarButton.h"

#include "platform/Bundle.h"
#include "platform/Literals.h"
#include "toolbar/ZtPictureExt.h"
#include "toolbar/ZtToolbar.h"

#include <QPainter>

namespace {

constexpr int kPadding = 4;
constexpr int kIconToCaption = 3;
constexpr int kWrapWidth = 128;
constexpr int kBoldAllowance = 4;
constexpr float kPressedShade = 0.465F;

/// The greys behind a caption, which must contrast with it.
struct Greys {
    QRgb captionShadow;
    QRgb stickyFill;
    QRgb stickyEdge;
};

// A caption with a lightness below one half counts as dark and gets the lighter greys; one of
// exactly one half counts as light.
Greys greysOf(const ZtToolbar& bar)
{
    constexpr Greys kUnderDarkText{0x999999, 0xC0C0C0, 0x787878};
    constexpr Greys kUnderLightText{0x1A1A1A, 0x666666, 0x878787};
    return bar.captionColor().lightnessF() < 0.5F ? kUnderDarkText : kUnderLightText;
}

QSize sizeOf(const QImage& icon)
{
    return icon.deviceIndependentSize().toSize();
}

// Halves both sides unless the longer one is already at most 16: an icon of 48 x 32 becomes 24 x
// 16. The size is halved in device-independent pixels and scaled back by the ratio, so a sharp
// icon stays sharp.
QImage halved(const QImage& icon)
{
    const QSize size = sizeOf(icon);
    if (std::max(size.width(), size.height()) <= ZtToolBarItem::kSmallIconSize)
        return icon;
    const QSize half(size.width() / 2, size.height() / 2);
    return icon.scaled(half * icon.devicePixelRatio(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The bundle picture serves only as the mask; the copy filled with black supplies the colour and
// has the same size.
QImage placeholder()
{
    const QImage mask = platform::sharpBundlePicture(u"TBPlaceholder"_s);
    QImage black = mask;
    black.fill(Qt::black);
    return ZtPictureExt::WithMask(black, mask);
}

// The width without the toolbar's item margins. It must agree with the offsets in `arrange`: with
// a caption of 50 and an icon of 32, IconsAndText gives 50 + 16 = 66, and `arrange` starts that
// column 8 pixels in.
int innerWidth(ToolbarMode mode, int captionWidth, int iconWidth)
{
    switch (mode) {
    case ToolbarMode::IconsAndText:
        return std::max(captionWidth, iconWidth) + 4 * kPadding;
    case ToolbarMode::Icons:
        return iconWidth + 2 * kPadding;
    case ToolbarMode::SmallIconsAndText:
        return captionWidth + iconWidth / 2 + kIconToCaption + 2 * kPadding;
    case ToolbarMode::SmallIcons:
        return iconWidth / 2 + 2 * kPadding;
    default:
        return captionWidth + 2 * kPadding;
    }
}

/// What a button has to arrange.
struct Content {
    QSize icon;
    QSize caption;
    bool wrapped;
};

/// Where the icon's top left corner and the start of the caption's first baseline lie in the button, if they show.
struct Arrangement {
    std::optional<QPoint> icon;
    std::optional<QPoint> caption;
};

Arrangement arrange(ToolbarMode mode, const Content& content, int barHeight)
{
    const int lineHeight = content.caption.height();
    // Text is placed by its baseline, which lies about a third of a line below the middle: a bar
    // of 21 and a line of 15 give int(10.5 + 5) = 15.
    const int centredBaseline = int(barHeight / 2.0 + lineHeight / 3.0);
    // The lowest row belongs to the border, so an icon of 32 in a bar of 37 starts at (36 - 32) /
    // 2 = 2.
    const QPoint iconAtLeft(kPadding, (barHeight - 1 - content.icon.height()) / 2);

    switch (mode) {
    case ToolbarMode::IconsAndText: {
        const int column = std::max(content.caption.width(), content.icon.width());
        const auto centred = [column](QSize size) { return 2 * kPadding + (column - size.width()) / 2; };
        // Fonts with tall lines would set their descenders on the border.
        const int drop = std::min(lineHeight / 3, kPadding);
        // In a bar of 56 with lines of 15, the drop is 4 and the baseline 56 - 1 - 8 + 4 = 51. A
        // wrapped caption starts at 38, which leaves room for a second line below.
        const int baseline = barHeight - 1 - 2 * kPadding + drop + (content.wrapped ? 2 - lineHeight : 0);
        return {QPoint(centred(content.icon), kPadding), QPoint(centred(content.caption), baseline)};
    }
    case ToolbarMode::SmallIconsAndText:
        return {iconAtLeft, QPoint(kPadding + content.icon.width() + kIconToCaption,
                                   centredBaseline + (content.wrapped ? 4 - lineHeight : 0))};
    case ToolbarMode::Icons:
    case ToolbarMode::SmallIcons:
        return {iconAtLeft, {}};
    case ToolbarMode::TextOnly:
        return {{}, QPoint(kPadding, centredBaseline)};
    default:
        return {};
    }
}

} // namespace

ZtToolBarButton::ZtToolBarButton(const QString& text, const QImage& picture, const QImage& mask)
{
    setCaption(text);
    MakeIcon(picture, mask);
}

// Made from the released picture on the first call and kept. There is no way to refresh it; a
// changed icon needs a new Looks.
const QImage& ZtToolBarButton::Looks::pressed() const
{
    if (!m_pressed) {
        m_pressed = m_normal;
        ZtPictureExt::Tint(*m_pressed, Qt::black, kPressedShade);
    }
    return *m_pressed;
}

const QImage& ZtToolBarButton::Looks::disabled() const
{
    if (!m_disabled)
        m_disabled = ZtPictureExt::Ghost(m_normal);
    return *m_disabled;
}

// A mask counts only when there is a picture. Assigning a new Looks discards the pressed and
// disabled copies of the old icon, and the reset makes `halfSize` scale the new one when it is
// next asked for.
void ZtToolBarButton::MakeIcon(const QImage& picture, const QImage& mask)
{
    QImage icon = picture;
    if (picture.isNull())
        icon = placeholder();
    else if (!mask.isNull())
        icon = ZtPictureExt::WithMask(picture, mask);
    m_fullSize = Looks(icon);
    m_halfSize.reset();
}

const ZtToolBarButton::Looks& ZtToolBarButton::halfSize() const
{
    if (!m_halfSize)
        m_halfSize = Looks(halved(m_fullSize.normal()));
    return *m_halfSize;
}

QImage ZtToolBarButton::Icon(bool small) const
{
    return small ? ZtPictureExt::ResizeTo(m_fullSize.normal(), kSmallIconSize, kSmallIconSize) : m_fullSize.normal();
}

// Keeps one measurement, keyed by text and font, so a new caption or a change of the toolbar's
// font is noticed without any notification. Measuring another text replaces it. Before the button
// has a toolbar, the default font stands in.
int ZtToolBarButton::SW(const QString& text) const
{
    const QFont font = Parent() ? Parent()->captionFont() : QFont();
    if (!m_measured || m_measured->text != text || m_measured->font != font)
        m_measured = Measure{text, font, QFontMetrics(font).horizontalAdvance(text)};
    return m_measured->width;
}

int ZtToolBarButton::Width(ToolbarMode mode) const
{
    int captionWidth = SW(Caption());
    // A caption of 200 pixels counts as 128 here, since Draw wraps it. TextOnly shows one line, so
    // there the full width counts.
    if (Multiline && mode != ToolbarMode::TextOnly)
        captionWidth = std::min(captionWidth, kWrapWidth);
    const ZtToolbarOptions options = Parent() ? Parent()->Options : ZtToolbarOptions();
    return options.ItemsLeftMargin + innerWidth(mode, captionWidth, sizeOf(m_fullSize.normal()).width())
           + options.ItemsRightMargin;
}

void ZtToolBarButton::Draw(QPainter& painter, QPoint at, bool pressed, ToolbarMode mode, bool /*reordering*/) const
{
    if (mode == ToolbarMode::NotDrawn)
        return;
    // Dereferenced unchecked: apart from NotDrawn, the button must have been added to a toolbar
    // before it is drawn.
    const ZtToolbar& bar = *Parent();
    at.rx() += bar.Options.ItemsLeftMargin;
    // A disabled button cannot look pressed, so the choice of icon below falls through to the
    // disabled look.
    pressed = pressed && Enabled();
    BackgroundPaint(painter, QRect(at, QSize(Width(mode), Height())));

    QFont font = bar.captionFont();
    int captionWidth = SW(Caption()) + (font.bold() ? kBoldAllowance : 0);
    const bool wrapped = Multiline && mode != ToolbarMode::TextOnly && captionWidth > kWrapWidth;
    if (wrapped) {
        captionWidth = kWrapWidth;
        // The size may come out as zero or less for a tiny font, which QFont refuses, hence the
        // floor of 1.
        font.setPixelSize(std::max(1, font.pixelSize() - 2));
    }
    painter.setFont(font);

    const bool small = mode == ToolbarMode::SmallIconsAndText || mode == ToolbarMode::SmallIcons;
    const Looks& looks = small ? halfSize() : m_fullSize;
    // The line height is read from the painter after its font is set, so a wrapped caption is
    // placed by its smaller font.
    const Content content{sizeOf(looks.normal()), {captionWidth, painter.fontMetrics().height()}, wrapped};
    const Arrangement places = arrange(mode, content, bar.height());
    if (places.caption)
        drawCaption(painter, at + *places.caption, pressed, wrapped);
    if (places.icon) {
        const QImage& released = Enabled() ? looks.normal() : looks.disabled();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(at + *places.icon, pressed ? looks.pressed() : released);
    }
}

void ZtToolBarButton::drawCaption(QPainter& painter, QPoint baseline, bool pressed, bool wrapped) const
{
    const auto draw = [&](const QColor& color, QPoint from) {
        painter.setPen(color);
        if (wrapped)
            ZtPictureExt::DrawCenteredString(painter, Caption(), from.x(), from.y(), kWrapWidth + 2);
        else
            painter.drawText(from, Caption());
    };
    const ZtToolbar& bar = *Parent();
    // The shadow goes first, one pixel right and down, so that the caption covers all but its
    // edge.
    if (pressed)
        draw(QColor(greysOf(bar).captionShadow), baseline + QPoint(1, 1));
    draw(Enabled() ? bar.captionColor() : bar.palette().color(QPalette::Disabled, QPalette::WindowText), baseline);
}

void ZtToolBarStickyButton::setValue(bool value)
{
    // Only a real change asks for a repaint, so releasing a button that is already up costs
    // nothing.
    if (std::exchange(m_value, value) != value)
        updateParent();
}

void ZtToolBarStickyButton::BackgroundPaint(QPainter& painter, const QRect& area) const
{
    if (m_value)
        paintStuck(painter, area, *Parent());
}

void ZtToolBarStickyButton::paintStuck(QPainter& painter, const QRect& area, const ZtToolbar& bar)
{
    const Greys greys = greysOf(bar);
    const int height = area.height() + 2;
    painter.fillRect(area.x(), area.y(), area.width(), height, QColor(greys.stickyFill));
    // The right edge lies at x + width, one column past the area; a caller at the end of the bar
    // must pass a width one smaller.
    for (const int x : {area.x(), area.x() + area.width()})
        painter.fillRect(x, area.y(), 1, height, QColor(greys.stickyEdge));
}

// Marks the button pressed before emitting Action, so a slot already reads the new Value, while
// the other sticky buttons are released only afterwards. A click on a pressed button emits
// nothing. Both ways return false, so the toolbar's owner hears of the click.
bool ZtToolBarStickyButton::handleClick()
{
    if (std::exchange(m_value, true))
        return false;
    emit Action();
    if (const ZtToolbar* bar = Parent()) {
        for (ZtToolBarItem* item : bar->Items()) {
            if (auto* other = qobject_cast<ZtToolBarStickyButton*>(item); other && other != this)
                other->setValue(false);
        }
    }
    return false;
}
