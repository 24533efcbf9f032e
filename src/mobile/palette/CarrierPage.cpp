/*
 * Builds one carrier's palette page from a layout record. The grids come first, one for each entry
 * of kGridPages that the carrier owns; a carrier with several gets them in a PagePanel that two
 * arrows turn. The labels below follow. From then on the grids drive the page: hovered fills the
 * labels and left empties them. The label pointers are null until addInformation has run, so it
 * belongs in the constructor, before the pointer can reach a grid.
 */
#include "mobile/palette/CarrierPage.h"

#include "controls/Look.h"
#include "controls/PagePanel.h"
#include "mobile/palette/EmojiGrid.h"
#include "platform/Literals.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>

using controls::memberName;

/// What differs between the three pages.
struct CarrierPage::Form {
    const char* subPages; ///< Null for a carrier with a single grid, as is `arrows`.
    const char* arrows;
    Place subPagesPlace;
    const char* grids;
    QPoint gridCorner;
    // Frames are numbered on across the carriers: 0 for DoCoMo, 1 and 2 for Vodafone, 3 to 5 for
    // au.
    int firstFrame;
    int frameTop;
    QRgb frameLight;
    const char* preview;
    int previewTop;
    const char* values;
    std::array<int, 4> valueIndexes; ///< From the top row down.
    const char* codeCaption;
};

namespace {

constexpr int kSmallestTextSize = 8;
constexpr int kDocomoBasicEmoji = 176;

/// The white ground of a grid.
class GridFrame : public QWidget {
public:
    explicit GridFrame(QRgb light)
        : m_light(light)
    {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        constexpr QRgb kDark = 0x4C4C4C;
        QPainter painter(this);
        // Each fill covers all but an edge of the one before. One pixel of dark remains at the
        // right and bottom, and one of light at the left and top.
        painter.fillRect(rect(), QColor(kDark));
        painter.fillRect(rect().adjusted(0, 0, -1, -1), QColor(m_light));
        painter.fillRect(rect().adjusted(1, 1, -1, -1), Qt::white);
    }

private:
    QRgb m_light;
};

/// A bare triangle; the style's arrow buttons are unreadable at this size.
class ArrowButton : public QAbstractButton {
public:
    explicit ArrowButton(bool forward)
        : m_forward(forward)
    {
        setAccessibleName(forward ? u"次のページ"_s : u"前のページ"_s);
        // A click on an arrow leaves the keyboard focus where it was.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The base mirrors the tip. At a width of 10, the forward arrow has its tip at 9 and its
        // base at 1, and the backward arrow the reverse.
        const qreal tip = m_forward ? width() - 1 : 1;
        const qreal base = width() - tip;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().brush(isDown() ? QPalette::Highlight : QPalette::WindowText));
        painter.drawPolygon(QPolygonF({{base, 0}, {tip, height() / 2.0}, {base, qreal(height())}}));
    }

private:
    bool m_forward;
};

// Vodafone's rows come from a separate table for each sub-page. The other carriers get their whole
// table every time, and the grid finds its own rows by number.
QList<EmojiRow> tableOf(Carrier owner, int subPage)
{
    using namespace ZivoriQRCodeUtilities;
    return parseEmojiTable(owner, owner == Carrier::Vodafone ? emojiTables().vodafonePages.at(subPage)
                                                             : builtInEmojiTable(owner));
}

/// DoCoMo counts its extended set from 1 again.
QString docomoNumber(int number)
{
    // 176 stays "176", and 177 becomes "拡張1".
    return number <= kDocomoBasicEmoji ? QString::number(number) : u"拡張%1"_s.arg(number - kDocomoBasicEmoji);
}

/// A few names are longer than the palette is wide; they get smaller letters.
void setFittingText(QLabel* label, const QString& text)
{
    // Starts from the full size for each name, so a long one does not leave the next one small.
    // The label must already have its width. A name too wide even at the smallest size is set at
    // that size all the same.
    int size = CarrierPage::kTextSize;
    while (size > kSmallestTextSize && QFontMetrics(controls::formFont(size)).horizontalAdvance(text) > label->width())
        --size;
    controls::setTextSize(label, size);
    label->setText(text);
}

} // namespace

// The entries stand in the order of Carrier's values, which serve as the index; a value past the
// third makes at() throw. DoCoMo's entry leaves out subPages and arrows, which makes them null.
// Designated initializers must keep the order in which Form declares its fields.
const CarrierPage::Form& CarrierPage::formOf(Carrier owner)
{
    // clang-format off
    static const std::array<Form, 3> forms{{
        {.grids = "DoEmoCan", .gridCorner = {45, 66}, .firstFrame = 0, .frameTop = 50, .frameLight = 0x7F7F7F,
         .preview = "EmoDoPV", .previewTop = 345,
         .values = "DoInfoST", .valueIndexes = {0, 1, 3, 2}, .codeCaption = "S-JIS:"},
        {.subPages = "VfEmoPP", .arrows = "VfEmoPA", .subPagesPlace = {20, 45, 260, 280},
         .grids = "vfEmoCan", .gridCorner = {44, 74}, .firstFrame = 1, .frameTop = 65, .frameLight = 0x7E7E7E,
         .preview = "EmoVfPV", .previewTop = 346,
         .values = "VfInfoST", .valueIndexes = {0, 3, 1, 2}, .codeCaption = "Web Code:"},
        {.subPages = "AuEmoPP", .arrows = "AuEmoPA", .subPagesPlace = {20, 40, 260, 270},
         .grids = "AuEmoCan", .gridCorner = {44, 66}, .firstFrame = 3, .frameTop = 50, .frameLight = 0x7F7F7F,
         .preview = "EmoPV", .previewTop = 346,
         .values = "AuInfoST", .valueIndexes = {0, 1, 3, 2}, .codeCaption = "S-JIS:"},
    }};
    // clang-format on
    return forms.at(qToUnderlying(owner));
}

CarrierPage::CarrierPage(const Place& place, Carrier owner)
    : Panel(place)
    , m_owner(owner)
{
    addGrids(formOf(owner));
    addInformation(formOf(owner));
}

void CarrierPage::addGrids(const Form& form)
{
    PagePanel* subPages = form.subPages ? addPanel<PagePanel>(form.subPages, form.subPagesPlace) : nullptr;
    // Counts this carrier's pages only, and numbers the grid, its frame and its part of the table
    // alike: au's third page has index 2 and frame 3 + 2 = 5. If Vodafone's two entries in
    // kGridPages changed places, each would get the other's table.
    int index = 0;
    for (const sheets::GridPage& page : sheets::kGridPages) {
        if (page.owner != m_owner)
            continue;
        Panel* holder = subPages ? subPages->addPage() : this;
        const QString name = subPages ? memberName(form.grids, index) : QString::fromLatin1(form.grids);
        // The grid is sized by the cells on the screen, not by those of its picture: 16 columns
        // take 1 + 13 * 16 = 209 pixels, and 17 rows take 222.
        const QSize size = sheets::kScreenCells.size(page.rows);
        const Place place{form.gridCorner.x(), form.gridCorner.y(), size.width(), size.height()};

        // Qt stacks later siblings above earlier ones, so the frame has to be added before the
        // grid that lies on it.
        holder->add<GridFrame>(memberName("EmoRect", form.firstFrame + index), {30, form.frameTop, 240, 240},
                               form.frameLight);
        auto* grid = holder->add<EmojiGrid>(name, place, page, tableOf(m_owner, index));
        connect(grid, &EmojiGrid::hovered, this, &CarrierPage::showEmoji);
        connect(grid, &EmojiGrid::left, this, &CarrierPage::clearEmoji);
        ++index;
    }
    if (subPages)
        addArrows(form, subPages);
}

void CarrierPage::addArrows(const Form& form, PagePanel* subPages)
{
    const auto turn = [subPages](int step) {
        // Adding count() keeps the sum from going negative. From the first of three pages, a step
        // of -1 gives (0 + 3 - 1) % 3 = 2, the last page.
        subPages->setCurrentIndex((subPages->currentIndex() + subPages->count() + step) % subPages->count());
    };
    auto* previous = add<ArrowButton>(memberName(form.arrows, 0), {234, 337, 10, 10}, false);
    auto* next = add<ArrowButton>(memberName(form.arrows, 1), {254, 337, 10, 10}, true);
    connect(previous, &QAbstractButton::pressed, this, [turn] { turn(-1); });
    connect(next, &QAbstractButton::pressed, this, [turn] { turn(1); });
}

void CarrierPage::addInformation(const Form& form)
{
    const int page = qToUnderlying(m_owner);
    auto* well = add<QFrame>(memberName("EmoIW", page), {30, 330, 64, 64});
    well->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    well->setBackgroundRole(QPalette::Base);
    well->setAutoFillBackground(true);
    m_preview = addLabel(form.preview, {44, form.previewTop, 36, 36});
    // The grids send previews with sides of 72, 36 or 48 pixels, depending on the carrier, and the
    // label scales each to its own 36.
    m_preview->setScaledContents(true);

    int row = 0;
    // Each call fills the next row down, so the order of the calls is the order on the screen.
    // Vodafone's title, the second call, gets a top of 337 + 13 = 350 and the value index 3.
    const auto addRow = [&](const QString& caption, int valueWidth) {
        const int top = 337 + 13 * row;
        addLabel(memberName("LabelST", 4 * page + row), {95, top, 60, 16}, caption, Qt::AlignRight);
        // The row advances only here, after the caption has used it for its name and place.
        return addLabel(memberName(form.values, form.valueIndexes.at(row++)), {162, top, valueWidth, 16});
    };
    m_number = addRow(u"絵文字番号:"_s, 60);
    // To a few pixels from the window's right edge, which a longer name would seem to run under.
    m_title = addRow(u"タイトル:"_s, 124);
    m_key = addRow(u"Unicode:"_s, 60);
    m_code = addRow(QString::fromLatin1(form.codeCaption), 60);
}

void CarrierPage::showEmoji(const EmojiRow& row, const QImage& preview)
{
    m_preview->setPixmap(QPixmap::fromImage(preview));
    // A cell without an emoji comes with its number alone, so DoCoMo's page still shows a number
    // there, while the others show an empty carrierNumber.
    m_number->setText(m_owner == Carrier::DoCoMo ? docomoNumber(row.number) : row.carrierNumber);
    setFittingText(m_title, row.name);
    m_key->setText(row.key);
    m_code->setText(row.code);
}

void CarrierPage::clearEmoji()
{
    for (QLabel* label : {m_preview, m_number, m_title, m_key, m_code})
        label->clear();
}
