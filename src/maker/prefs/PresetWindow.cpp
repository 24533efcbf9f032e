/*
 * Lets the user name a preset and tick the parts that it restores. `DoPreset` runs the dialog and
 * returns the edited `rpc`, which the controls update at every change, so accepting needs no
 * further collecting. Each change also goes through `updateOkButton`, which allows OK only for a
 * preset with a name and at least one part.
 */
#include "maker/prefs/PresetWindow.h"

#include "controls/BevelButton.h"
#include "controls/EditFields.h"
#include "controls/Look.h"
#include "platform/Literals.h"

#include <QCheckBox>

namespace maker {

using namespace LumoLocalizeModule;

std::optional<ReusePresetClass> PresetWindow::DoPreset(QWidget* parent, int number)
{
    // The window lives on the stack for the length of `exec`, so the result is a copy of its
    // `rpc`.
    PresetWindow window(parent, kMenu_Data_Preset_0() + QString::number(number));
    return window.exec() == Accepted ? std::optional(window.rpc) : std::nullopt;
}

PresetWindow::PresetWindow(QWidget* parent, const QString& name)
    : Dialog({252, 204}, parent)
    , rpc{.mName = name}
{
    setWindowTitle(u"プリセット"_s);
    Panel* form = content();
    controls::setTextSize(form, 12);

    auto* nameField = form->addEditField("PresetNameEF", {68, 20, 160, 22}, name);
    form->addCaption("StaticText3", {4, 21, 60, 20}, u"名称:"_s, nameField, u'N', Qt::AlignRight);
    auto* editMode = addPart("PresetEditCB", {33, 52, 100, 20}, u"編集モード"_s, rpc.mEditMode);
    addPart("PresetCareerCB", {135, 52, 100, 20}, u"キャリア"_s, rpc.mCareer);
    auto* data = addPart("PresetDataCB", {135, 78, 80, 20}, u"データ"_s, rpc.mData);
    addPart("PresetSizeCB", {33, 103, 100, 20}, u"サイズ／分割"_s, rpc.mSize);
    addPart("PresetErrorCB", {135, 103, 80, 20}, u"補正"_s, rpc.mError);
    addPart("PresetMaskCB", {33, 129, 80, 20}, u"マスク"_s, rpc.mMask);
    auto* cancel = form->addBevelButton("CancelBB", {87, 171, 80, 22}, kCap_Cancel());
    // Null until here, although the boxes above already refer to it: their handlers run only on a
    // toggle, and none happens during construction.
    OkBB = form->addBevelButton("OkBB", {175, 171, 60, 22}, u"OK"_s);
    OkBB->setDefault(true);

    connect(nameField, &QLineEdit::textChanged, this, [this](const QString& text) {
        rpc.mName = text;
        updateOkButton();
    });
    // The stored data belong to the stored edit type, so they cannot be restored without it.
    connect(data, &QCheckBox::toggled, editMode,
            [editMode](bool on) { editMode->setChecked(on || editMode->isChecked()); });
    // The two links cannot chase each other. Ticking the data ticks the edit mode, whose signal
    // finds the data already ticked and changes nothing; unticking the edit mode unticks the data,
    // which leaves the edit mode off.
    connect(editMode, &QCheckBox::toggled, data, [data](bool on) { data->setChecked(on && data->isChecked()); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(OkBB, &QPushButton::clicked, this, &QDialog::accept);
}

QCheckBox* PresetWindow::addPart(QAnyStringView name, const Place& place, const QString& caption, bool& flag)
{
    QCheckBox* box = content()->addCheckBox(name, place, caption, flag);
    // `flag` is captured by reference and must therefore be a member of `rpc`, which lasts as long
    // as the window.
    connect(box, &QCheckBox::toggled, this, [this, &flag](bool on) {
        flag = on;
        updateOkButton();
    });
    return box;
}

void PresetWindow::updateOkButton()
{
    const bool restoresSomething = rpc.mData || rpc.mEditMode || rpc.mCareer || rpc.mError || rpc.mMask || rpc.mSize;
    OkBB->setEnabled(restoresSomething && !rpc.mName.isEmpty());
}

} // namespace maker
