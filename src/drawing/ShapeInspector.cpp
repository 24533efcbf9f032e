/*
 * Shows the properties of the selected shape in its controls and writes the user's changes back
 * through the document. The document's signals drive the showing: a change refreshes the bounds
 * text, while a new target or an added shape sets which controls are enabled and fills them.
 * Filling a control fires its handler too, so m_showing is set meanwhile and editShape(), through
 * which the property edits pass, drops them. For a new shape the flow is reversed, and
 * presetShape() reads line and fill from the controls.
 */
#include "drawing/ShapeInspector.h"

#include "controls/BevelButton.h"
#include "controls/Dialogs.h"
#include "controls/EditFields.h"
#include "controls/Keyboard.h"
#include "controls/Look.h"
#include "drawing/SmallControls.h"
#include "drawing/model/DrawingDocument.h"
#include "drawing/model/ShapeText.h"
#include "platform/Literals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSlider>

namespace drawing {
namespace {

using enum Follow;
using enum ShapeKind;

constexpr int kOpaque = 100;
const QList<ShapeKind> kEveryKind{Rectangle, Ellipse, Text, Image};

struct SizeCommand {
    QStringView text;
    std::optional<int> percent; ///< Of the picture's own size. Without one, the height follows the width.
};

// The popup lists these in order and EffectPM_Change() looks the command up by row number, so that
// row 0 fits the ratio and row 2 is 90 percent.
constexpr SizeCommand kSizeCommands[] = {
    {u"縦横の比率を元画像に合わせる", std::nullopt},
    {u"元のサイズにする（100%）", 100},
    {u"90%に縮小する", 90},
    {u"80%に縮小する", 80},
    {u"70%に縮小する", 70},
    {u"60%に縮小する", 60},
    {u"50%に縮小する", 50},
    {u"40%に縮小する", 40},
    {u"30%に縮小する", 30},
    {u"20%に縮小する", 20},
    {u"10%に縮小する", 10},
    {u"２倍に拡大する", 200},
    {u"３倍に拡大する", 300},
    {u"４倍に拡大する", 400},
    {u"５倍に拡大する", 500},
};

/// Multiplies before it divides, so that a result that is whole does not fall just short and lose a pixel.
basyo resized(const basyo& bounds, QSizeF picture, const SizeCommand& command)
{
    // The upper left corner stays where it is. A 200 by 150 picture at 90 percent gives 180 by
    // 135; without a percentage, bounds 100 wide and a 400 by 300 picture give a height of 100 *
    // 300 / 400 = 75. The picture's width must not be zero, which the caller sees to by leaving
    // out null pictures.
    const QSizeF size = command.percent ? picture * *command.percent / 100
                                        : QSizeF(bounds.W, bounds.W * picture.height() / picture.width());
    return basyo::from(bounds.L, bounds.T, size.width(), size.height());
}

// Both ends are included: 0 to 10 makes eleven rows.
QStringList numberRows(int first, int last)
{
    QStringList rows;
    for (int number = first; number <= last; ++number)
        rows << QString::number(number);
    return rows;
}

/// A popup keeps its row for a value that it does not list, so choosing the row that it shows can be a change too.
void onRowChosen(QComboBox* popup, const std::function<void()>& handler)
{
    // When the user picks a different row, both signals come and the handler runs twice, so it
    // must set a value and not, say, add to one. A change made by the program emits only the
    // first.
    QObject::connect(popup, &QComboBox::currentIndexChanged, handler);
    QObject::connect(popup, &QComboBox::activated, handler);
}

void showRow(QComboBox* popup, const QString& text)
{
    // The match ignores case. A text that is not listed gives row -1.
    controls::selectRow(popup, popup->findText(text, Qt::MatchFixedString));
}

/// The inspector treats a kind that it does not know as a rectangle.
ShapeKind kindOf(const Katachi& shape)
{
    // The shape stores its kind as a string, so each known kind is compared by its name.
    const auto found = std::ranges::find(kEveryKind, shape.syurui, kindName);
    return found == kEveryKind.end() ? Rectangle : *found;
}

} // namespace

ShapeInspector::ShapeInspector(DrawingDocument& document)
    : GroupBox({335, 5, 190, 380, Right | Height})
    , m_document(document)
{
    addShapeMenu();
    addLineAndFillControls();
    addOpacityControls();
    addPictureControls();
    addTextControls();
    addCommandButtons();
    // No signal has come yet, so the first state is set by hand. It must follow the add functions,
    // which fill the list that EnableControl() goes through.
    EnableControl();
    showBounds();

    connect(&document, &DrawingDocument::changed, this, &ShapeInspector::showBounds);
    for (const auto step : {&ShapeInspector::EnableControl, &ShapeInspector::showOpacityAndText}) {
        connect(&document, &DrawingDocument::targetChanged, this, step);
        connect(&document, &DrawingDocument::shapeAdded, this, step);
    }
    // A new shape has its line and fill from the controls, and their presets are to last until the next one.
    connect(&document, &DrawingDocument::targetChanged, this, &ShapeInspector::showLineAndFill);
}

// Clears the selection first, so that the control changes that follow cannot land on the shape
// that was selected. Text and pictures start without a line, and text without a fill too. A
// rectangle or an ellipse takes over the line width shown, but at least 1: a width of 3 stays, and
// 0 becomes 1.
Katachi ShapeInspector::presetShape(ShapeKind kind)
{
    m_document.SentakuOFF();
    Slider4->setValue(kOpaque);
    if (kind == Text || kind == Image) {
        PopupMenu1->setCurrentIndex(0);
        FillCB->setChecked(kind == Image);
    } else if (PopupMenu1->currentIndex() == 0) {
        PopupMenu1->setCurrentIndex(1);
    }
    // Matches the preset of a picture, whose toumei comes out false because FillCB has just been
    // checked.
    if (kind == Image)
        WhiteCB->setChecked(false);

    return {
        .syurui = kindName(kind),
        .sen_iro = IroErabi0->colour(),
        .nuri_iro = IroErabi1->colour(),
        .sen_futosa = PopupMenu1->currentIndex(),
        .toumei = !FillCB->isChecked(),
    };
}

void ShapeInspector::addShapeMenu()
{
    StaticText8 = addParagraph("StaticText8", {341, 6, 152, 30});
    StaticText8->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    BevelButton* RemoveBB = addBevelButton("RemoveBB", {494, 11, 22, 18}, {});
    RemoveBB->setMenuRows({});
    // The names are read each time the menu opens, so the button need not follow the document's
    // changes.
    connect(RemoveBB, &BevelButton::menuOpening, this, [this, RemoveBB] {
        constexpr int kWidestRow = 400;
        QStringList names;
        for (const Katachi& shape : m_document.drawing().obj) {
            // With the blank, a shape that is named "-" does not turn into a separator.
            const QString name = shape.name == u'-' ? u"- "_s : shape.name;
            names << fontMetrics().elidedText(name, Qt::ElideRight, kWidestRow);
        }
        RemoveBB->setMenuRows(names);
    });
    // Menu rows count from 0, but targets from 1, since target 0 means no selection.
    connect(RemoveBB, &BevelButton::rowChosen, this, [this](int row) { m_document.Sentaku(row + 1); });
}

void ShapeInspector::addLineAndFillControls()
{
    // The rows run from 0 without a gap, so the row number is the line width itself, and the code
    // uses it as such.
    PopupMenu1 = addPopup("PopupMenu1", {444, 37, 70, 18}, numberRows(0, 10), 1);
    // L for the line, since R is the rectangle's.
    QLabel* widthCaption = addCaption(0, {347, 37, 90, 20}, u"フレーム"_s, Qt::AlignRight, PopupMenu1, u'L');
    QLabel* colourCaption = addCaption(1, {347, 67, 90, 20}, u"フレーム／文字色"_s, Qt::AlignRight);
    IroErabi0 = add<Swatch>("IroErabi0", {449, 64, 60, 24}, Qt::black);
    FillCB = addCheckBox("FillCB", {357, 97, 86, 20}, u"フィルカラー"_s, true);
    IroErabi1 = add<Swatch>("IroErabi1", {449, 95, 60, 24}, Qt::white);
    enableFor({Rectangle, Ellipse}, {widthCaption, PopupMenu1});
    enableFor({Rectangle, Ellipse, Text}, {colourCaption, IroErabi0, FillCB, IroErabi1});

    onRowChosen(PopupMenu1,
                [this] { editShape([this](Katachi& shape) { shape.sen_futosa = PopupMenu1->currentIndex(); }); });
    connect(IroErabi0, &Swatch::clicked, this, [this] { IroErabi_MouseDown(IroErabi0, &Katachi::sen_iro); });
    connect(IroErabi1, &Swatch::clicked, this, [this] { IroErabi_MouseDown(IroErabi1, &Katachi::nuri_iro); });
    connect(FillCB, &QCheckBox::toggled, this,
            [this](bool filled) { editShape([&](Katachi& shape) { shape.toumei = !filled; }); });
}

void ShapeInspector::addOpacityControls()
{
    // Nudged to the right of its given place, to leave its caption room for the mnemonic.
    Slider4 = addSlider("Slider4", {406, 133, 67, 16}, 0, kOpaque, kOpaque);
    QLabel* caption = addCaption(3, {353, 131, 51, 20}, u"不透明"_s, Qt::AlignLeft, Slider4, u'P');
    QLabel* TransST = addLabel("TransST", {478, 131, 40, 20}, u"100%"_s);
    addSeparator("Separator1", {351, 159, 167, 4});
    enableFor(kEveryKind, {caption, Slider4, TransST});

    // The slider shows opacity, while msk holds its complement: 70 on the slider is stored as 30.
    // The label is set outside editShape(), so it also follows when the slider is only being
    // filled.
    connect(Slider4, &QSlider::valueChanged, this, [this, TransST](int opacity) {
        editShape([&](Katachi& shape) { shape.msk = kOpaque - opacity; });
        TransST->setText(QString::number(opacity) + u'%');
    });
}

void ShapeInspector::addPictureControls()
{
    QLabel* caption = addCaption(4, {357, 171, 34, 20}, u"画像："_s);
    WhiteCB = addCheckBox("WhiteCB", {392, 171, 60, 20}, u"白抜き"_s);
    EffectPM = addPopup("EffectPM", {463, 172, 50, 18});
    for (const SizeCommand& command : kSizeCommands)
        EffectPM->addItem(command.text.toString());
    // The popup is a list of commands and has no current value, so no row is selected. This
    // precedes the connection, and the handler does not see it.
    EffectPM->setCurrentIndex(-1);
    addSeparator("Separator3", {351, 199, 167, 4});
    enableFor({Image}, {caption, WhiteCB, EffectPM});

    connect(WhiteCB, &QCheckBox::toggled, this,
            [this](bool keyed) { editShape([&](Katachi& shape) { shape.toumei = keyed; }); });
    connect(EffectPM, &QComboBox::currentIndexChanged, this, &ShapeInspector::EffectPM_Change);
}

void ShapeInspector::addTextControls()
{
    PopupMenu4 = addPopup("PopupMenu4", {443, 208, 70, 18}, numberRows(6, 20) << u"24"_s << u"28"_s << u"32"_s, 6);
    PopupMenu5 = addPopup("PopupMenu5", {353, 233, 160, 18}, QFontDatabase::families());
    // Relies on a popup keeping its row for a font that it does not list: the fallback is shown
    // first and stays if the default font is not installed.
    showRow(PopupMenu5, kFallbackFont.toString());
    showRow(PopupMenu5, Katachi().moji_font);
    EditField1 = addTextArea("EditField1", {353, 259, 160, 56, Height}, u"文字入力"_s);
    QLabel* caption = addCaption(2, {356, 208, 40, 20}, u"文字"_s, Qt::AlignLeft, EditField1, u'T');
    controls::setTextSize(EditField1, 12);
    CheckBox1 = addCheckBox("CheckBox1", {353, 317, 76, 20, Bottom}, u"ボールド"_s);
    CheckBox2 = addCheckBox("CheckBox2", {431, 317, 80, 20, Bottom}, u"イタリック"_s);
    addSeparator("Separator2", {351, 343, 167, 4, Bottom});
    enableFor({Text}, {caption, PopupMenu4, PopupMenu5, CheckBox1, CheckBox2});
    // Enabled for every kind, as it edits the shape's name, which is also the text that a text
    // shape shows.
    enableFor(kEveryKind, {EditField1});

    // The row's text is turned into the size, and toInt() gives 0 for anything but a number, so
    // the rows must be plain numbers.
    onRowChosen(PopupMenu4,
                [this] { editText([this](Katachi& shape) { shape.moji_size = PopupMenu4->currentText().toInt(); }); });
    onRowChosen(PopupMenu5,
                [this] { editText([this](Katachi& shape) { shape.moji_font = PopupMenu5->currentText(); }); });
    connect(EditField1, &ExTextAreaClass::textChanged, this,
            [this] { editText([this](Katachi& shape) { shape.name = EditField1->text(); }); });
    connect(CheckBox1, &QCheckBox::toggled, this,
            [this](bool bold) { editText([&](Katachi& shape) { shape.moji_bold = bold; }); });
    connect(CheckBox2, &QCheckBox::toggled, this,
            [this](bool italic) { editText([&](Katachi& shape) { shape.moji_italic = italic; }); });
}

void ShapeInspector::addCommandButtons()
{
    // A for arranging, since O is the menu's.
    BevelButton* OrderBB =
        addBevelButton("OrderBB", {351, 356, 75, 22, Bottom}, controls::withMnemonic(u"オーダー"_s, u'A'));
    OrderBB->setMenuRows({u"最前面へ"_s, u"前へ"_s, u"後ろへ"_s, u"最背面へ"_s});
    QPushButton* DeletePB =
        addPushButton("DeletePB", {455, 356, 60, 22, Bottom}, controls::withMnemonic(u"削除"_s, u'D'));
    enableFor(kEveryKind, {OrderBB, DeletePB});

    // The row number becomes the Order value directly, so the menu rows must stand in the order of
    // that enumeration.
    connect(OrderBB, &BevelButton::rowChosen, this, [this](int row) { m_document.ArrangeObjectOrder(Order{row}); });
    connect(DeletePB, &QPushButton::clicked, &m_document, &DrawingDocument::DeleteObject);
}

// Without a field, the caption is a plain label with no mnemonic. The index only goes into the
// control's name.
QLabel* ShapeInspector::addCaption(int index, const Place& place, const QString& text, Qt::Alignment alignment,
                                   QWidget* field, char16_t key)
{
    const QString name = controls::memberName("ObjST", index);
    return field ? Panel::addCaption(name, place, text, field, key, alignment) : addLabel(name, place, text, alignment);
}

/// The handlers of these controls rely on it: they do not ask for the shape's kind again.
void ShapeInspector::enableFor(const QList<ShapeKind>& kinds, const QList<QWidget*>& controls)
{
    // Only recorded here; EnableControl() applies it whenever the target changes. It goes through
    // the entries in order, so for a control listed in two of them the later one would decide.
    // Each control should stand in one entry.
    m_enablings << Enabling{kinds, controls};
}

void ShapeInspector::editShape(const std::function<void(Katachi&)>& edit)
{
    // While the controls are being filled, their signals come from the program. Writing back then
    // would alter a shape that was merely selected.
    if (!m_showing)
        m_document.editTarget(edit);
}

void ShapeInspector::editText(const std::function<void(Katachi&)>& edit)
{
    // The height is worked out anew within the same edit, so the document never holds the new text
    // or font with the old height. The check is needed because the name field also edits shapes
    // that are not text.
    editShape([&](Katachi& shape) {
        edit(shape);
        if (shape.is(Text))
            shape.ChangeStrObjHeight();
    });
}

void ShapeInspector::IroErabi_MouseDown(Swatch* swatch, QColor Katachi::*field)
{
    const auto colour = controls::askColor(this, swatch->colour(), u"フレーム／文字の色を選択して下さい"_s);
    if (!colour)
        return;
    // The swatch has to be set here, since showLineAndFill() runs for a new target and not for a
    // change to the present one.
    swatch->setColour(*colour);
    editShape([&](Katachi& shape) { shape.*field = *colour; });
}

void ShapeInspector::EffectPM_Change(int row)
{
    // Resetting the popup to -1 at the end of this method calls it once more, and that call stops
    // here. Without the reset, choosing the same command twice in a row would not count as a
    // change and would do nothing.
    if (row < 0)
        return;
    editShape([row](Katachi& shape) {
        // A shape without a picture has no size to work from, and its width of zero would be a
        // divisor in resized().
        if (!shape.pic.isNull())
            shape.ichi = resized(shape.ichi, shape.pic.size(), kSizeCommands[row]);
    });
    m_document.setModified(true);
    EffectPM->setCurrentIndex(-1);
}

void ShapeInspector::EnableControl()
{
    const Katachi* shape = m_document.FocusObj();
    for (const Enabling& enabling : std::as_const(m_enablings)) {
        // With no shape selected, every listed control is disabled. A kind that is not known gets
        // the controls of a rectangle, by way of kindOf().
        for (QWidget* control : enabling.controls)
            control->setEnabled(shape && enabling.kinds.contains(kindOf(*shape)));
    }
}

void ShapeInspector::showBounds()
{
    const Katachi* shape = m_document.FocusObj();
    if (!shape) {
        StaticText8->setText(u"選択されていません"_s);
        return;
    }
    const basyo& bounds = shape->ichi;
    StaticText8->setText(u"L:%1 / T:%2 / W:%3 / H:%4"_s.arg(bounds.L).arg(bounds.T).arg(bounds.W).arg(bounds.H));
}

void ShapeInspector::showLineAndFill()
{
    const Katachi* shape = m_document.FocusObj();
    // The controls keep their values when the selection is cleared, and presetShape() later draws
    // on them for the next shape.
    if (!shape)
        return;
    // Holds off the handlers until this method is left, and then puts the earlier value back.
    const QScopedValueRollback showing(m_showing, true);
    controls::selectRow(PopupMenu1, shape->sen_futosa);
    IroErabi0->setColour(shape->sen_iro);
    IroErabi1->setColour(shape->nuri_iro);
    // One flag serves two boxes. For a picture, toumei ticks WhiteCB; for any other shape, it
    // means that there is no fill and clears FillCB. The box that does not apply is shown
    // unticked.
    WhiteCB->setChecked(shape->is(Image) && shape->toumei);
    FillCB->setChecked(!shape->is(Image) && !shape->toumei);
}

void ShapeInspector::showOpacityAndText()
{
    const Katachi* shape = m_document.FocusObj();
    if (!shape)
        return;
    const QScopedValueRollback showing(m_showing, true);
    // An msk of 30 shows as 70. One outside 0 to 100 is brought to the nearer end, so that 120
    // shows as 0, and the shape keeps its own value, as the handler's edit is dropped.
    Slider4->setValue(static_cast<int>(std::clamp<double>(kOpaque - shape->msk, 0, kOpaque)));
    EditField1->setText(shape->name);
    showRow(PopupMenu4, QString::number(shape->moji_size));
    showRow(PopupMenu5, shape->moji_font);
    CheckBox1->setChecked(shape->moji_bold);
    CheckBox2->setChecked(shape->moji_italic);
}

} // namespace drawing
