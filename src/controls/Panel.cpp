/*
 * Makes the controls of a form and gives them their starting state. Each `add…` call goes through
 * the templates `add` or `addPanel`, which make and name the widget and end in `setPlace`, where
 * the panel's layout takes it in. Only then are text, value and focus policy set, so a caller gets
 * a control that is ready to connect. Separators, run-on labels and group boxes paint themselves,
 * the lines and frames in faint tints of the palette's text colour.
 */
#include "controls/Panel.h"

#include "controls/BevelButton.h"
#include "controls/EditFields.h"
#include "controls/Keyboard.h"
#include "controls/ListBox.h"
#include "platform/Bundle.h"
#include "platform/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>

namespace {

QString withLineFeeds(const QString& caption)
{
    return platform::withLineEnds(caption, QChar(QChar::LineFeed));
}

/// A shade of the text colour, which suits light and dark palettes alike.
QColor tint(const QWidget& widget, int alpha)
{
    // The active group is named outright, so a frame keeps its shade when the window loses focus
    // or the panel is disabled.
    QColor color = widget.palette().color(QPalette::Active, QPalette::WindowText);
    color.setAlpha(alpha);
    return color;
}

// Alpha runs to 255, so the frame has about 17% of the text colour and the fill about 3%.
constexpr int kFrameAlpha = 44;
constexpr int kFillAlpha = 7;

// QLabel's own word wrap needs a place to break. This replaces its painting altogether, so an
// alignment or picture set on such a label does not show.
class RunOnLabel : public QLabel {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawText(rect(), Qt::TextWrapAnywhere, text()); }
};

class Separator : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        // The longer side gives the direction: 200 by 5 draws a horizontal line at y = 2, and a
        // square counts as horizontal.
        const QRect line =
            width() >= height() ? QRect(0, height() / 2, width(), 1) : QRect(width() / 2, 0, 1, height());
        QPainter(this).fillRect(line, tint(*this, kFrameAlpha));
    }
};

} // namespace

Panel::Panel(const Place& place, QWidget* parent)
    : QWidget(parent)
    , m_place(place)
    , m_layout(new AnchorLayout(this, place.rect()))
{
    resize(place.rect().size());
}

GroupBox* Panel::addGroup(QAnyStringView name, const Place& place, const QString& caption)
{
    return addPanel<GroupBox>(name, place, caption);
}

void Panel::addSeparator(QAnyStringView name, const Place& place)
{
    add<Separator>(name, place);
}

QLabel* Panel::addLabel(QAnyStringView name, const Place& place, const QString& text, Qt::Alignment alignment)
{
    auto* label = add<QLabel>(name, place);
    // Otherwise QLabel would guess the format, and text that looks like HTML would lose its tags.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setText(withLineFeeds(text));
    return label;
}

QLabel* Panel::addCaption(QAnyStringView name, const Place& place, const QString& text, QWidget* field, char16_t key,
                          Qt::Alignment alignment)
{
    QLabel* label = addLabel(name, place, {}, alignment);
    // QLabel treats "&" as a mnemonic only while it has a buddy; without one the sign itself would
    // show.
    label->setBuddy(field);
    label->setText(controls::withMnemonic(text, QChar(key)));
    return label;
}

QLabel* Panel::addParagraph(QAnyStringView name, const Place& place, const QString& text)
{
    QLabel* label = addLabel(name, place, text);
    // Set anew, because `addLabel` has already added vertical centring.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QLabel* Panel::addRunOnText(QAnyStringView name, const Place& place)
{
    return add<RunOnLabel>(name, place);
}

QLabel* Panel::addPicture(QAnyStringView name, const Place& place, const QString& picture)
{
    QLabel* label = addLabel(name, place, {}, Qt::AlignHCenter);
    label->setPixmap(platform::bundleIcon(picture).pixmap(place.rect().size()));
    return label;
}

QPushButton* Panel::addPushButton(QAnyStringView name, const Place& place, const QString& caption)
{
    auto* button = add<QPushButton>(name, place, caption);
    // In a dialog, push buttons are auto-default at first, and Enter could then press one.
    button->setAutoDefault(false);
    return button;
}

BevelButton* Panel::addBevelButton(QAnyStringView name, const Place& place, const QString& caption, const QString& icon)
{
    auto* button = add<BevelButton>(name, place, withLineFeeds(caption));
    if (!icon.isEmpty())
        button->setPicture(icon);
    return button;
}

QCheckBox* Panel::addCheckBox(QAnyStringView name, const Place& place, const QString& caption, bool checked)
{
    auto* box = add<QCheckBox>(name, place, withLineFeeds(caption));
    box->setChecked(checked);
    // A click leaves the focus where it was, so menu commands still go to the field in use. Radio
    // buttons, popups and sliders do the same.
    box->setFocusPolicy(Qt::TabFocus);
    return box;
}

QRadioButton* Panel::addRadioButton(QAnyStringView name, const Place& place, const QString& caption, bool checked)
{
    auto* button = add<QRadioButton>(name, place, withLineFeeds(caption));
    button->setChecked(checked);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QComboBox* Panel::addPopup(QAnyStringView name, const Place& place, const QStringList& rows, int row)
{
    auto* popup = add<QComboBox>(name, place);
    popup->addItems(rows);
    // Needs the rows first. A row outside them leaves nothing selected, unlike
    // `controls::selectRow`.
    popup->setCurrentIndex(row);
    popup->setFocusPolicy(Qt::TabFocus);
    return popup;
}

QSlider* Panel::addSlider(QAnyStringView name, const Place& place, int minimum, int maximum, int value, int pageStep)
{
    auto* slider = add<QSlider>(name, place, Qt::Horizontal);
    // The range comes first because `setValue` clamps to it: under the default 0 to 99, a value of
    // 150 would become 99.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setPageStep(pageStep);
    slider->setFocusPolicy(Qt::TabFocus);
    return slider;
}

ExtEditFieldClass* Panel::addEditField(QAnyStringView name, const Place& place, const QString& text)
{
    auto* field = add<ExtEditFieldClass>(name, place);
    field->setText(text);
    return field;
}

ExTextAreaClass* Panel::addTextArea(QAnyStringView name, const Place& place, const QString& text)
{
    auto* area = add<ExTextAreaClass>(name, place);
    area->setText(text);
    return area;
}

ListBox* Panel::addListBox(QAnyStringView name, const Place& place, const QStringList& headings)
{
    return add<ListBox>(name, place, headings);
}

void Panel::setPlace(QWidget* control, const Place& place)
{
    m_layout->place(control, place);
}

GroupBox::GroupBox(const Place& place, const QString& caption)
    : Panel(place)
{
    setCaption(caption);
}

void GroupBox::setCaption(const QString& caption)
{
    m_caption = caption;
    // The caption is only painted, so assistive tools need it as a name.
    setAccessibleName(caption);
    update();
}

void GroupBox::paintEvent(QPaintEvent*)
{
    constexpr int kRadius = 4;
    // Without a caption the frame takes the full height.
    const int captionHeight = m_caption.isEmpty() ? 0 : fontMetrics().height();

    QPainter painter(this);
    // Drawn before the pen changes, so the caption has the full text colour.
    painter.drawText(QRect(kRadius, 0, width() - kRadius, captionHeight), Qt::AlignVCenter, m_caption);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(tint(*this, kFrameAlpha));
    painter.setBrush(tint(*this, kFillAlpha));
    // The half pixels put the one-pixel line on whole pixels, which keeps it sharp. At 100 by 60
    // with a caption 14 high, the frame runs from y = 14.5 to 59.5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, captionHeight + 0.5, -0.5, -0.5), kRadius, kRadius);
}

namespace controls {

QString memberName(QAnyStringView array, int index)
{
    return array.toString() + QString::number(index);
}

void selectRow(QComboBox* popup, int row)
{
    // With three rows, 0 to 2 are taken; -1 or 3 leaves the current choice alone.
    if (row >= 0 && row < popup->count())
        popup->setCurrentIndex(row);
}

} // namespace controls
