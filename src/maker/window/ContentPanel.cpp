/*
 * Lets the user pick a file and how to convert it, and keeps controls, preview and payload in
 * step. Files from the dialog and from the clipboard meet in `takeFile`, which hands them to
 * `setContent`; that sets the controls with their signals blocked, then calls `applyOptions` once.
 * A change by the user reaches `applyOptions` through the controls' signals. There the payload is
 * made first, because the type popup shows its type and the other controls' states depend on that
 * popup.
 */
#include "maker/window/ContentPanel.h"

#include "controls/BevelButton.h"
#include "controls/Dialogs.h"
#include "helpers/LumoLocalizeModule.h"
#include "helpers/TextConversions.h"
#include "maker/document/Choices.h"
#include "maker/persist/FileTypes.h"
#include "maker/window/ContCanClass.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QStandardItemModel>

namespace maker {

using namespace LumoLocalizeModule;

namespace {

// Without the blocker, each row set by the program would run `applyOptions`. The signals return
// when the function ends.
void selectQuietly(QComboBox* popup, int row)
{
    const QSignalBlocker blocker(popup);
    popup->setCurrentIndex(row);
}

} // namespace

ContentPanel::ContentPanel(const Place& place)
    : EditPanel(place)
    , ContOrgTypeST(addLabel("ContOrgTypeST", {90, 123, 140, 20}))
    , ContUseOrgCB(addCheckBox("ContUseOrgCB", {240, 123, 121, 20}, kCap_UseOriginal(), true))
    , ContTypePM(addPopup("ContTypePM", {87, 146, 145, 22}, choices::contentTypes()))
    , ContSizeST(addLabel("ContSizeST", {90, 171, 280, 20}))
    , ContSizePM(addPopup("ContSizePM", {32, 193, 80, 22}, choices::scales()))
    , ContModePM(addPopup("ContModePM", {120, 193, 112, 22}, choices::colourModes()))
    , ContQualityPM(addPopup("ContQualityPM", {240, 193, 70, 22}, choices::qualities()))
    , ContCan(add<ContCanClass>("ContCan", {25, 221, 340, 223, Follow::Size}))
{
    addLabel("LabelST0", {17, 123, 60, 20}, kCap_Original(), Qt::AlignRight);
    addCaption("LabelST17", {17, 147, 60, 20}, kCap_ExportType(), ContTypePM, u'X', Qt::AlignRight);
    addCaption("LabelST18", {17, 171, 60, 20}, kCap_Size(), ContSizePM, u'Z', Qt::AlignRight);
    auto* select = addBevelButton("ContFileBB", {240, 146, 127, 22}, kCap_SelectContentFile());

    connect(select, &QPushButton::clicked, this, &ContentPanel::ContFileBB_Action);
    connect(ContUseOrgCB, &QCheckBox::toggled, this, &ContentPanel::applyOptions);
    for (const QComboBox* popup : {ContTypePM, ContSizePM, ContModePM, ContQualityPM})
        connect(popup, &QComboBox::currentIndexChanged, this, &ContentPanel::applyOptions);
    // Comes last because it reads and sets all the controls made above.
    setContent({});
}

FileContent ContentPanel::content() const
{
    return {ContCan->original(), options()};
}

void ContentPanel::setContent(const FileContent& content)
{
    // Equal content is neither encoded again nor reported as `edited`. The comparison includes the
    // options, which are read from the controls.
    if (content == this->content())
        return;
    ContCan->setOriginal(content.original);
    ContOrgTypeST->setText(content.original.type);

    // Quietly, so that the picture is encoded once and not for each control.
    selectQuietly(ContTypePM, content.options.type);
    selectQuietly(ContSizePM, content.options.scale);
    selectQuietly(ContModePM, content.options.colourMode);
    selectQuietly(ContQualityPM, content.options.quality);
    const QSignalBlocker blocker(ContUseOrgCB);
    // What is no picture cannot be converted, so the box is ticked and locked. A melody stored
    // with `useOriginal` false thus comes back from `content` with true.
    ContUseOrgCB->setChecked(content.options.useOriginal || !content.original.isPicture());
    ContUseOrgCB->setEnabled(content.original.isPicture());
    applyOptions();
}

// The reference is to the preview's own file, which the next `applyOptions` replaces. Copy it to
// keep it longer.
const ContentFile& ContentPanel::payloadFile() const
{
    return ContCan->mData();
}

// GIF and JPEG only. A PNG from the clipboard is refused here.
bool ContentPanel::takesPicture(const QString& mimeType) const
{
    return mimeType == FileTypes::pImageGif.Name || mimeType == FileTypes::pImageJpeg.Name;
}

void ContentPanel::PictureDataPasteToContent(const QString& mimeType, const QByteArray& data)
{
    takeFile(withTrueType({mimeType, data}));
}

ContentOptions ContentPanel::options() const
{
    return {ContTypePM->currentIndex(), ContSizePM->currentIndex(), ContModePM->currentIndex(),
            ContQualityPM->currentIndex(), ContUseOrgCB->isChecked()};
}

void ContentPanel::applyOptions()
{
    // Must precede `showPayloadType`, which reads the type of the file made here.
    ContSizeST->setText(ContCan->MakePicData(options()));
    showPayloadType();
    // Read only now, because `showPayloadType` may have moved the type popup without a signal. An
    // earlier reading could enable the control of the wrong type.
    const ContentOptions chosen = options();
    const bool converts = !chosen.useOriginal;
    ContTypePM->setEnabled(converts);
    ContSizePM->setEnabled(converts);
    // Colour modes apply to GIF only and quality to JPEG only, so at most one of the two popups is
    // enabled.
    ContModePM->setEnabled(converts && chosen.type == ContentOptions::kGifRow);
    ContQualityPM->setEnabled(converts && chosen.type == ContentOptions::kJpegRow);
    emit edited();
}

/// The type popup names the type that goes out with the payload. A picture goes out as a picture, so it is offered
/// no other types.
void ContentPanel::showPayloadType()
{
    const bool picture = ContCan->original().isPicture();
    const auto* rows = qobject_cast<const QStandardItemModel*>(ContTypePM->model());
    // The rows up to `kJpegRow` are the picture types and stay enabled. Disabling a row only keeps
    // the user from choosing it; the program can still select it.
    for (int row = ContentOptions::kJpegRow + 1; row < ContTypePM->count(); ++row)
        rows->item(row)->setEnabled(!picture);
    // The match ignores case. If no row has the type, the popup stays as it is. A signal from here
    // would start `applyOptions` again from within itself.
    if (const int row = ContTypePM->findText(ContCan->mData().type, Qt::MatchFixedString); row >= 0)
        selectQuietly(ContTypePM, row);
}

void ContentPanel::ContFileBB_Action()
{
    const std::optional<QString> path = controls::askOpenFile(this, {FileTypes::pAny});
    if (!path)
        return;
    const Result<ImportedFile> imported = importContentFile(*path);
    if (!imported)
        return controls::showOpenFailure(this, *path, imported.reason());

    if (imported->converted) {
        controls::beep();
        controls::showMessage(this, u"選択されたファイルは、GIFまたはJPEGでないため、"_s + NivUtil::gCrLf
                                        + u"JPEGに変換しました..."_s);
    }
    takeFile(imported->file);
}

void ContentPanel::takeFile(const ContentFile& file)
{
    FileContent taken{file, options()};
    // A new file is first used unchanged, while the scale, colour mode and quality chosen before
    // are kept for a later conversion. For a file that is no picture, the popup gets the row of
    // its type; a type not listed gives -1, which leaves the popup without a selection.
    taken.options.useOriginal = true;
    if (!file.isPicture())
        taken.options.type = ContTypePM->findText(file.type);
    setContent(taken);
}

} // namespace maker
