#include "maker/window/SymbolSettingsForm.h"

#include "controls/Look.h"
#include "helpers/LumoLocalizeModule.h"
#include "maker/document/Choices.h"
#include "platform/Literals.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace maker {

using namespace LumoLocalizeModule;

namespace {

constexpr int kTextSize = 10;

} // namespace

SymbolSettingsForm::SymbolSettingsForm(Panel* editorFrame, Panel* divisionFrame)
    : QObject(divisionFrame)
    , BunkatsuRB(new QButtonGroup(this))
{
    addLevelAndMask(editorFrame);
    addDivision(divisionFrame);

    for (const QComboBox* popup : {ErrCorrPM, MaskTypePM, VerPM, SepaMaxSizePM, SepaSuuPM, SepaSizePM})
        connect(popup, &QComboBox::currentIndexChanged, this, &SymbolSettingsForm::edited);
    connect(BunkatsuRB, &QButtonGroup::idToggled, this, &SymbolSettingsForm::BunkatsuRB_Action);
    setSettings({});
}

SymbolSettings SymbolSettingsForm::settings() const
{
    return {ErrCorrPM->currentIndex(),
            MaskTypePM->currentIndex(),
            {divisionType(), VerPM->currentIndex(), SepaMaxSizePM->currentIndex(), SepaSuuPM->currentIndex(),
             SepaSizePM->currentIndex()}};
}

void SymbolSettingsForm::setSettings(const SymbolSettings& settings)
{
    const Division& division = settings.division;
    ErrCorrPM->setCurrentIndex(settings.level);
    MaskTypePM->setCurrentIndex(settings.mask);
    VerPM->setCurrentIndex(division.undividedVersion);
    SepaMaxSizePM->setCurrentIndex(division.largestVersion);
    SepaSuuPM->setCurrentIndex(division.symbolCount);
    SepaSizePM->setCurrentIndex(division.dividedVersion);
    BunkatsuRB->button(int(division.mSepaType))->setChecked(true);
}

void SymbolSettingsForm::addLevelAndMask(Panel* frame)
{
    const auto addCaption = [frame](QAnyStringView name, int left, const QString& text, QWidget* field, char16_t key) {
        const Place place{left, 476, 35, 22, Follow::Bottom};
        controls::setTextSize(frame->addCaption(name, place, text, field, key, Qt::AlignRight), kTextSize);
    };
    ErrCorrPM = frame->addPopup("ErrCorrPM", {52, 476, 80, 22, Follow::Bottom}, choices::levels());
    ErrCorrPM->setToolTip(u"エラー補正レベル（大きいほど読取りエラーを防げます）"_s);
    addCaption("LabelST19", 12, kCap_ErrorCorrect(), ErrCorrPM, u'R');
    MaskTypePM = frame->addPopup("MaskTypePM", {182, 476, 193, 22, Follow::Bottom}, choices::masks());
    addCaption("LabelST20", 143, kCap_Mask(), MaskTypePM, u'A');
}

void SymbolSettingsForm::addDivision(Panel* frame)
{
    controls::setTextSize(frame, kTextSize);
    const auto addType = [this, frame](DivisionType type, const Place& place, const QString& caption) {
        QRadioButton* button = frame->addRadioButton(controls::memberName("BunkatsuRB", int(type)), place, caption);
        BunkatsuRB->addButton(button, int(type));
        return button;
    };

    addType(DivisionType::Undivided, {417, 78, 80, 20}, kCap_NotDivide())->setToolTip(u"分割しない"_s);
    VerPM = frame->addPopup("VerPM", {502, 78, 110, 20}, choices::undividedVersions());

    addType(DivisionType::BeyondVersion, {417, 103, 56, 20}, kCap_Size());
    SepaMaxSizePM = frame->addPopup("SepaMaxSizePM", {481, 103, 50, 20}, choices::versions());
    frame->addLabel("LabelST3", {536, 103, 80, 20}, kCap_When_Exceeds());
    SepaSuuPM = frame->addPopup("SepaSuuPM", {433, 127, 142, 20}, choices::symbolCounts());
    frame->addLabel("LabelST6", {580, 127, 42, 20}, kCap_DivideInto());

    addType(DivisionType::ByVersion, {417, 152, 56, 20}, kCap_Size());
    SepaSizePM = frame->addPopup("SepaSizePM", {481, 152, 50, 20}, choices::versions());
    frame->addLabel("LabelST5", {536, 152, 80, 20}, kCap_DividSize());
}

void SymbolSettingsForm::BunkatsuRB_Action()
{
    const DivisionType type = divisionType();
    VerPM->setEnabled(type == DivisionType::Undivided);
    SepaMaxSizePM->setEnabled(type == DivisionType::BeyondVersion);
    SepaSuuPM->setEnabled(type == DivisionType::BeyondVersion);
    SepaSizePM->setEnabled(type == DivisionType::ByVersion);
    emit edited();
}

DivisionType SymbolSettingsForm::divisionType() const
{
    return DivisionType(BunkatsuRB->checkedId());
}

} // namespace maker
