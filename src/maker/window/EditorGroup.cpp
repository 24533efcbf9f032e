/*
 * Keeps the current mode and matches the page, the carrier popup and the menu marks to it. Choices
 * from the menu and the popup both end in `setMode`, which updates the controls and reports what
 * changed. The frame makes no symbols itself: it emits `edited` or `makingRequested` and leaves
 * the making to its listener.
 */
#include "maker/window/EditorGroup.h"

#include "controls/BevelButton.h"
#include "controls/Commands.h"
#include "controls/Look.h"
#include "controls/ProgressWheel.h"
#include "helpers/LumoLocalizeModule.h"
#include "maker/document/Choices.h"
#include "maker/window/EditPages.h"
#include "maker/window/TextPanels.h"
#include "platform/Literals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace maker {

using namespace LumoLocalizeModule;

namespace {

/// An edit type that has a choice of carriers is an array in the Mode menu, with one member for each.
constexpr std::array<const char*, kEditTypeCount> kModeItems{
    "EditModeItem0", "AddresMode", "BookMarkMode", "MailMode", "EditModeItem4", "EditModeItem5", "EditModeItem6"};

} // namespace

EditorGroup::EditorGroup()
    : GroupBox({5, 70, 390, 439, Follow::Size})
    , ResultCV(addLabel("ResultCV", {15, 79, 32, 32}))
    , KisyuPM(addPopup("KisyuPM", {85, 84, 100, 22}, choices::carriers()))
    , LiveUpdateCA(add<ProgressWheel>("LiveUpdateCA", {212, 86, 16, 16, Follow::Right}))
    , AutoUpdateCB(addCheckBox("AutoUpdateCB", {235, 78, 66, 32, Follow::Right}, kCap_AutoRefresh(), true))
    , MakeQRcodeBB(addBevelButton("MakeQRcodeBB", {305, 80, 70, 28, Follow::Right}, kCap_MakeQR(), u"QrCodePic"_s))
    , ResultPP(addPanel<EditPages>("ResultPP", Place{15, 115, 370, 344, Follow::Size}))
{
    addSeparator("Separator2", {15, 463, 370, 4, Follow::Width | Follow::Bottom});
    controls::setTextSize(AutoUpdateCB, 10);
    MakeQRcodeBB->setToolTip(u"QRコード作成"_s);
    // Set here because the connection below acts only when the box is toggled, not on its first
    // state.
    MakeQRcodeBB->setEnabled(false);
    LiveUpdateCA->hide();

    connect(ResultPP, &EditPages::edited, this, &EditorGroup::edited);
    connect(KisyuPM, &QComboBox::currentIndexChanged, this, &EditorGroup::KisyuPM_Change);
    // A ticked box disables the button: making by hand is offered only while automatic making is
    // off.
    connect(AutoUpdateCB, &QCheckBox::toggled, MakeQRcodeBB, &QWidget::setDisabled);
    connect(MakeQRcodeBB, &QPushButton::clicked, this, &EditorGroup::makingRequested);
}

void EditorGroup::setMode(const Mode& mode)
{
    // Stored before the controls change, because setting the carrier popup calls back into
    // `setMode` through `KisyuPM_Change`. When the carrier goes from 0 to 1, the inner call finds
    // 1 already in `m_mode`, sees no difference and emits nothing; the outer call then emits
    // `edited` once. Storing it later would have the inner call start from the old mode.
    const Mode before = std::exchange(m_mode, mode);
    ResultPP->setCurrentIndex(int(mode.editType));
    KisyuPM->setCurrentIndex(int(mode.carrier()));
    // The popup is hidden for an edit type that has only one possible carrier.
    KisyuPM->setVisible(!fixedCarrierOf(mode.editType));
    // A new edit type is announced before `edited`, and a mere change of carrier by `edited`
    // alone.
    if (mode.editType != before.editType)
        emit editTypeChanged();
    if (mode != before)
        emit edited();
}

void EditorGroup::SetEditTypePanel(EditType type, std::optional<Carrier> carrier)
{
    Mode mode = m_mode;
    // Comes first, so that `carrier()` below gives the carrier this type had last and not that of
    // the page shown before.
    mode.show(type);
    mode.setCarrier(carrier.value_or(mode.carrier()));
    setMode(mode);
}

void EditorGroup::setIcon(const QImage& icon)
{
    ResultCV->setPixmap(QPixmap::fromImage(icon));
}

bool EditorGroup::mLiveUpdate() const
{
    return AutoUpdateCB->isChecked();
}

void EditorGroup::setLiveUpdate(bool on)
{
    AutoUpdateCB->setChecked(on);
}

void EditorGroup::setBusy(bool busy)
{
    // `isVisibleTo` tells whether the wheel itself is shown, even while the window is still
    // hidden; `isVisible` would then be false in both cases.
    if (busy == LiveUpdateCA->isVisibleTo(this))
        return;
    LiveUpdateCA->setVisible(busy);
    // At once, because the making that follows does not return to the event loop before it is done.
    LiveUpdateCA->repaint();
}

void EditorGroup::addCommands(Commands& commands)
{
    addModeCommands(commands);
    // The text names what a click will do, so it offers to stop the refresh while that is on.
    commands.add("DataLiveUpdate",
                 {.run = [this] { AutoUpdateCB->toggle(); },
                  .text = [this] { return mLiveUpdate() ? kMenu_Data_AutoRefreshNot() : kMenu_Data_AutoRefresh(); }});
    commands.add("DataCalcQRCode",
                 {.run = [this] { emit makingRequested(); }, .enabled = [this] { return !mLiveUpdate(); }});
    MailPanel* mail = ResultPP->mailPanel();
    // Needs the mail page to be shown, even if its content could be sent from elsewhere.
    commands.add("FileSend",
                 {.run = [mail] { mail->DoSendMail(); },
                  .enabled = [this, mail] { return m_mode.editType == EditType::Mail && mail->canSend(); }});
    commands.add("EditPaste",
                 {.run = [this] { ResultPP->paste(); }, .enabled = [this] { return ResultPP->canPaste(); }});
}

void EditorGroup::addModeCommands(Commands& commands)
{
    for (int index = 0; index < kEditTypeCount; ++index) {
        const auto type = EditType(index);
        const std::optional<Carrier> fixed = fixedCarrierOf(type);
        // `member` is the item's place in the submenu and must equal the carrier's number. For a
        // type with a fixed carrier it is ignored.
        const auto choose = [=, this](int member) { SetEditTypePanel(type, fixed.value_or(Carrier(member))); };
        // A submenu keeps its mark while another page is shown.
        const auto isChosen = [=, this, marked = std::optional<Carrier>()](int member) mutable {
            // `marked` belongs to this type's own lambda and is renewed only when the menu asks
            // while the page is shown. If mail was last seen with carrier 1, its member 1 stays
            // marked on the address page. Before the first such call it is empty and matches no
            // member.
            const bool shown = m_mode.editType == type;
            if (shown)
                marked = m_mode.carrier();
            return fixed ? shown : marked == Carrier(member);
        };
        commands.add(kModeItems[index], {.run = choose, .checked = isChosen});
    }
}

// The row is taken as the carrier's number, so `choices::carriers()` must list them in the order
// of `Carrier`. Also runs when `setMode` moves the popup.
void EditorGroup::KisyuPM_Change(int row)
{
    Mode mode = m_mode;
    mode.setCarrier(Carrier(row));
    setMode(mode);
}

} // namespace maker
