#include "maker/window/ResultView.h"

#include "controls/Dialogs.h"
#include "controls/EditFields.h"
#include "controls/Look.h"
#include "export/MultiSaveWin.h"
#include "maker/prefs/PreferModule.h"
#include "maker/window/FitCanClass.h"
#include "platform/Clipboard.h"

#include <QLabel>
#include <QMimeData>

namespace maker {
namespace {

constexpr QColor kFailureColour(0xDD, 0, 0);

/// The last zoom of the export window.
int startingZoom()
{
    const int row = PreferModule::gPref().exportSettings.mQrExpPrevZoom;
    return row >= 0 && row < FitCanClass::kLargestZoom ? row + 1 : 1;
}

} // namespace

ResultView::ResultView()
    : GroupBox({405, 185, 220, 324, Follow::Right | Follow::Height})
    , QrCan(add<FitCanClass>("QrCan", {410, 191, 210, 185}))
    , ResultDataEF(addTextArea("ResultDataEF", {415, 378, 200, 64}))
    , ResultST(addRunOnText("ResultST", {415, 443, 200, 64, Follow::Bottom}))
{
    QrCan->mExpZoom = startingZoom();
    controls::setTextSize(ResultDataEF, 10);
    ResultDataEF->setReadOnly(true);
    ResultDataEF->setToolTip(u"符号化したデータ"_s);
    showText({});
    ResultST->setText(u"結果"_s);
}

void ResultView::setResult(const Result<SymbolSet>& result)
{
    const SymbolSet symbols = result.valueOr({});
    resultpic = symbols.pictures;
    QrCan->SetPic(symbols.resultPicture, true);
    ResultST->setText(symbols.caption);
    if (result)
        showText(symbols.text);
    else
        showText(result.reason(), kFailureColour);
}

void ResultView::showWaiting()
{
    showText(u"Please wait...."_s);
}

const QImage& ResultView::resultPicture() const
{
    return QrCan->stkPic();
}

void ResultView::ExportQRcode()
{
    emit symbolsNeeded();
    MultiSaveWin::StartShow(window(), PreferModule::gPref().exportSettings, resultpic,
                            LumoLocalizeModule::kFileName_Untitled(), mQrOnOffColor[kOffColour]);
}

void ResultView::addCommands(Commands& commands)
{
    const auto withSymbols = [this] { return hasSymbols(); };
    commands.add("FileExport", {.run = [this] { ExportQRcode(); }, .enabled = withSymbols});
    commands.add("EditCopy", {.run = [this] { copy(); }, .enabled = withSymbols});
    commands.add("OptionOnOffColor", {.run = [this](int index) { SetOnOfColor(index); }});
    commands.add("ZoomZoom", {.run = [this](int index) { QrCan->mExpZoom = index + 1; },
                              .checked = [this](int index) { return QrCan->mExpZoom == index + 1; }});
}

void ResultView::showText(const QString& text, const QColor& colour)
{
    controls::setTextColor(ResultDataEF, colour);
    ResultDataEF->setText(text);
    ResultDataEF->setEnabled(!text.isEmpty());
}

void ResultView::copy()
{
    emit symbolsNeeded();
    if (!hasSymbols())
        return controls::beep();
    auto data = std::make_unique<QMimeData>();
    data->setImageData(QrCan->clipPicture(1, Qt::white));
    // An empty text would still be text to paste, and a field that takes the paste would take that.
    if (const QString selected = ResultDataEF->selectedText(); !selected.isEmpty())
        data->setText(selected);
    platform::setClipboardContent(std::move(data));
}

void ResultView::SetOnOfColor(int index)
{
    const std::optional<QColor> colour = controls::askColor(this, mQrOnOffColor.at(index));
    if (!colour)
        return;
    mQrOnOffColor.at(index) = *colour;
    QrCan->mExpBackColor = mQrOnOffColor[kOffColour];
    emit coloursChanged();
}

} // namespace maker
