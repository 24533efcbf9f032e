/*
 * Builds the controls for canvas size, zoom and picture format, and carries each change from a
 * control into the preferences and the document. When the document is replaced, the flow turns
 * round: the controls take its values, and their handlers write the same values back. The
 * constructor's order matters, since the controls must exist before they are connected, and
 * showPreferences() reaches the document only through the connected handlers.
 */
#include "drawing/OutputPanel.h"

#include "controls/BevelButton.h"
#include "controls/Keyboard.h"
#include "controls/Look.h"
#include "drawing/SmallControls.h"
#include "drawing/model/DrawPrefClass.h"
#include "drawing/model/DrawingDocument.h"
#include "platform/Literals.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>

namespace drawing {
namespace {

using enum Follow;

constexpr int kShortestSide = 12;

// The popup's row number is what is stored as mExpType, so the rows must keep the order of kTypes.
QStringList typeRows()
{
    QStringList rows;
    for (const PictureType type : OutputSettings::kTypes)
        rows << platform::pictureTypeInfo(type).name;
    return rows;
}

// The row number is stored as mExpMode, both in the document and in the preferences: 0 is no
// conversion, 1 to 6 are 256 down to 4 colours, 7 is greyscale and 8 black and white. Moving a row
// would change what stored settings mean.
QStringList colourCountRows()
{
    QStringList rows{u"None"_s};
    for (const int count : {256, 128, 64, 32, 8, 4})
        rows << u"%1色カラーに変換"_s.arg(count);
    return rows << u"グレースケールに変換"_s << u"白黒に変換"_s;
}

QStringList qualityRows()
{
    QStringList rows;
    for (int index = 0; index < OutputSettings::kQualityCount; ++index)
        rows << u"Q%1"_s.arg(OutputSettings::qualityPercent(index));
    return rows;
}

/// Shows a side of the drawing even if it lies outside the slider's range, which would otherwise crop the drawing.
void showSide(QSlider* slider, int side)
{
    // The range has to grow first, because QSlider clamps a value to its range. With a range of 12
    // to 300, a side of 500 makes it 12 to 500, and a side of 8 makes it 8 to 300.
    slider->setRange(std::min(slider->minimum(), side), std::max(slider->maximum(), side));
    slider->setValue(side);
}

void fitSlider(QSlider* slider, int room)
{
    // The present value always stays inside the new range, so a smaller room never moves the
    // slider and thus never resizes the drawing. With room for 300, a value of 500 gives 12 to
    // 500, and a value of 200 gives 12 to 300.
    slider->setRange(std::min(kShortestSide, slider->value()), std::max(room, slider->value()));
}

} // namespace

OutputPanel::OutputPanel(DrawingDocument& document, DrawPrefClass& preferences)
    : GroupBox({15, 395, 510, 120, Width | Bottom})
    , m_document(document)
    , m_preferences(preferences)
{
    addSizeControls();
    addFormatControls();
    addButtons();

    connectSliders();
    connectPopup(FileTypePM, &OutputSettings::mExpType, &DrawPrefClass::mPrevType);
    connectPopup(IrokazuPM, &OutputSettings::mExpMode, &DrawPrefClass::mPrevMode);
    connectPopup(QualityPM, &OutputSettings::mExpQuality, &DrawPrefClass::mPrevQuality);
    connect(&document, &DrawingDocument::settingsChanged, this, &OutputPanel::DrawSizeStr);
    connect(&document, &DrawingDocument::replaced, this, &OutputPanel::showDocument);
    // A control that is set to the value it already has emits nothing, so the size text is filled
    // in here and does not depend on the preferences differing from the document.
    DrawSizeStr();
    showPreferences();
}

void OutputPanel::setRoom(QSize room)
{
    m_room = room.boundedTo({Drawing::kLongestSide, Drawing::kLongestSide});
    fitSliders();
}

void OutputPanel::addSizeControls()
{
    QFont underlined;
    underlined.setUnderline(true);
    addLabel("StaticText7", {25, 405, 100, 20}, u"キャンバスサイズ:"_s)->setFont(underlined);

    const QSize size = m_document.drawing().size;
    // The captions reach further left than their given places, to leave room for the mnemonic.
    Slider1 = addSlider("Slider1", {60, 433, 120, 16, Width}, kShortestSide, m_room.width(), size.width());
    addCaption("StaticText9", {17, 430, 41, 20}, u"幅:"_s, Slider1, u'W', Qt::AlignRight);
    add<LittleArrows>("LittleArrows1", {189, 428, 15, 24, Right}, Slider1);
    StaticText1 = addLabel("StaticText1", {209, 430, 60, 20, Right}, QString::number(size.width()));

    Slider2 = addSlider("Slider2", {60, 463, 120, 16, Width}, kShortestSide, m_room.height(), size.height());
    addCaption("StaticText10", {17, 460, 41, 20}, u"高さ:"_s, Slider2, u'H', Qt::AlignRight);
    add<LittleArrows>("LittleArrows2", {189, 458, 15, 24, Right}, Slider2);
    StaticText2 = addLabel("StaticText2", {209, 460, 60, 20, Right}, QString::number(size.height()));
}

void OutputPanel::addFormatControls()
{
    const OutputSettings& output = m_document.drawing().output;
    Slider3 = addSlider("Slider3", {330, 407, 120, 16, Right}, OutputSettings::kLeastZoom, OutputSettings::kMostZoom,
                        output.zoomPercent(), 10);
    addCaption("StaticText11", {272, 405, 52, 20, Right}, u"ズーム:"_s, Slider3, u'Z', Qt::AlignRight);
    add<LittleArrows>("LittleArrows3", {459, 402, 15, 24, Right}, Slider3);
    StaticText12 = addLabel("StaticText12", {478, 405, 40, 20, Right}, u"100%"_s);

    addLabel("StaticText5", {264, 430, 60, 20, Right}, u"出力サイズ:"_s, Qt::AlignRight);
    StaticText6 = addLabel("StaticText6", {330, 430, 128, 20, Right});
    FileTypePM = addPopup("FileTypePM", {460, 431, 55, 18, Right}, typeRows(), output.mExpType);

    IrokazuPM = addPopup("IrokazuPM", {328, 454, 128, 18, Right}, colourCountRows(), output.mExpMode);
    addCaption("StaticText4", {270, 453, 54, 20, Right}, u"色/品質:"_s, IrokazuPM, u'Q', Qt::AlignRight);
    QualityPM = addPopup("QualityPM", {460, 454, 55, 18, Right}, qualityRows(), output.mExpQuality);
}

void OutputPanel::addButtons()
{
    const auto addButton = [this](QAnyStringView name, int left, const QString& caption, auto signal) {
        BevelButton* button = addBevelButton(name, {left, 481, 60, 22, Right}, caption);
        controls::setTextSize(button, 12);
        connect(button, &BevelButton::clicked, this, signal);
        return button;
    };
    // M for mailing and U for output, since E is the menu's.
    BevelButton* SaveBB = addButton("SaveBB", 282, controls::withMnemonic(u"保存"_s, u'S'), &OutputPanel::saveWanted);
    addButton("SendBB", 386, controls::withMnemonic(u"送信"_s, u'M'), &OutputPanel::sendWanted);
    addButton("BevelButton4", 454, controls::withMnemonic(u"出力"_s, u'U'), &OutputPanel::exportWanted);

    // Disabled until the document's state signal reports a modification; each later signal sets it
    // again.
    SaveBB->setEnabled(false);
    connect(&m_document, &DrawingDocument::stateChanged, SaveBB,
            [this, SaveBB] { SaveBB->setEnabled(m_document.isModified()); });
}

void OutputPanel::connectSliders()
{
    // The other side comes from the document and not from its slider. When showDocument() moves
    // Slider1, Slider2 may still show the previous drawing's height, which must not get into the
    // new one.
    connect(Slider1, &QSlider::valueChanged, this, [this](int width) {
        StaticText1->setText(u"%1pixels"_s.arg(width));
        m_preferences.mPrevWidth = width;
        m_document.setSize({width, m_document.drawing().size.height()});
    });
    connect(Slider2, &QSlider::valueChanged, this, [this](int height) {
        StaticText2->setText(u"%1pixels"_s.arg(height));
        m_preferences.mPrevHeight = height;
        m_document.setSize({m_document.drawing().size.width(), height});
    });
    connect(Slider3, &QSlider::valueChanged, this, [this](int percent) {
        StaticText12->setText(QString::number(percent) + u'%');
        m_preferences.mPrevZoom = percent;
        // The document takes the output settings as a whole, so a copy is changed in one field and
        // handed back, which keeps the others. The slider counts in percent and mExpZoom is a
        // factor: 50 becomes 0.5.
        OutputSettings output = m_document.drawing().output;
        output.mExpZoom = percent / 100.0;
        m_document.setOutput(output);
    });
}

// One handler serves the three popups: the member pointers say which field of the settings and of
// the preferences takes the row number. They are captured by value, since the handler outlives
// this call.
void OutputPanel::connectPopup(QComboBox* popup, int OutputSettings::*setting, int DrawPrefClass::*preference)
{
    connect(popup, &QComboBox::currentIndexChanged, this, [this, setting, preference](int row) {
        m_preferences.*preference = row;
        OutputSettings output = m_document.drawing().output;
        output.*setting = row;
        m_document.setOutput(output);
    });
}

void OutputPanel::showPreferences()
{
    // The sliders clamp here, unlike in showDocument(): a remembered width of 500 comes out as 300
    // if the range ends there.
    Slider1->setValue(m_preferences.mPrevWidth);
    Slider2->setValue(m_preferences.mPrevHeight);
    // mPrevZoom is a percentage, while the settings hold a factor. The way through normalized()
    // and back brings a stored value into the form that the slider shows, 100 becoming 1.0 and
    // then 100 again.
    Slider3->setValue(OutputSettings{.mExpZoom = m_preferences.mPrevZoom / 100}.normalized().zoomPercent());
    controls::selectRow(FileTypePM, m_preferences.mPrevType);
    controls::selectRow(IrokazuPM, m_preferences.mPrevMode);
    controls::selectRow(QualityPM, m_preferences.mPrevQuality);
}

void OutputPanel::showDocument()
{
    // This refers to the live document, which the handlers write to while the controls are being
    // set. Each handler changes its own setting and hands the others back, so the values read
    // further down are still those of the new drawing.
    const Drawing& drawing = m_document.drawing();
    showSide(Slider1, drawing.size.width());
    showSide(Slider2, drawing.size.height());
    // Takes back what showSide() widened for an earlier drawing. After one 500 wide, a drawing 200
    // wide with room for 300 brings the range from 12 to 500 back to 12 to 300.
    fitSliders();
    Slider3->setValue(drawing.output.zoomPercent());
    FileTypePM->setCurrentIndex(drawing.output.mExpType);
    IrokazuPM->setCurrentIndex(drawing.output.mExpMode);
    QualityPM->setCurrentIndex(drawing.output.mExpQuality);
}

void OutputPanel::fitSliders()
{
    fitSlider(Slider1, m_room.width());
    fitSlider(Slider2, m_room.height());
}

void OutputPanel::DrawSizeStr()
{
    const Drawing& drawing = m_document.drawing();
    // Works from the whole percent that the slider shows, and rounds to the nearest pixel: a side
    // of 301 at 50 percent is 150.5 and shows as 151.
    const auto zoomed = [&](int side) { return qRound(side * drawing.output.zoomPercent() / 100.0); };
    StaticText6->setText(u"%1 x %2 pixels"_s.arg(zoomed(drawing.size.width())).arg(zoomed(drawing.size.height())));
}

} // namespace drawing
