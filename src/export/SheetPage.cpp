/*
 * Lets the user set out all cells as a grid and shows the result. The two count popups adjust each
 * other through follow, and sheet reads the controls afresh on each call. Edits restart
 * ColRowTimer, whose timeout runs Update to redraw preview and size text together, so a burst of
 * keystrokes costs one redraw. A change of zoom calls CalcExportPicSize alone, since the preview
 * does not depend on it.
 */
#include "export/SheetPage.h"

#include "controls/Dialogs.h"
#include "controls/EditFields.h"
#include "controls/UpDownArrows.h"
#include "export/ExportTexts.h"
#include "platform/Text.h"

#include <QComboBox>
#include <QLabel>

#include <cmath>

using namespace std::chrono_literals;
using namespace ExportTexts;

namespace {

constexpr int kPreviewMargin = 20;
// The alpha bits are 0, but a QColor made from a QRgb ignores them and is opaque.
constexpr QRgb kPreviewGround = 0xDDDDDD;

int countOf(const QComboBox* popup)
{
    return popup->currentIndex() + 1;
}

/// The fewest rows that hold `cells` with so many across, or the other way round.
int countToHold(int cells, int otherCount)
{
    // Division rounded up: 7 cells with 3 across need (7 + 2) / 3 = 3 rows.
    return (cells + otherCount - 1) / otherCount;
}

int distanceIn(const QLineEdit* field)
{
    // A negative entry counts as 0, which keeps the distances within what Sheet requires.
    return std::max(0, platform::leadingInteger(field->text()));
}

void stepDistance(QLineEdit* field, int step)
{
    // Added in 64 bits, so a step up from the largest int does not overflow. A step below 0 beeps
    // and leaves the text as it is.
    const qint64 distance = qint64{distanceIn(field)} + step;
    if (distance < 0)
        controls::beep();
    else
        field->setText(QString::number(distance));
}

} // namespace

SheetPage::SheetPage(const Place& place, const QList<QImage>& cells, const ExportSettings& settings)
    : ExportPage(place, cells)
{
    // A single cell has no neighbours, so its two gap fields are disabled; the margin still
    // applies.
    const bool isGrid = cells.size() > 1;
    LayoutCan = addLabel("LayoutCan", {15, 135, 250, 170});
    GyouPM = addCount("GyouPM", 135);
    addCaption(0, 135, kCap_Lines(), GyouPM, u'L');
    RetsuPM = addCount("RetsuPM", 163);
    addCaption(1, 163, kCap_Rows(), RetsuPM, u'R');
    GyoukanEF = addDistance(u"Gyoukan"_s, 195, settings.mQrExpPrevGyoukan, isGrid);
    addCaption(2, 195, u"行間:"_s, GyoukanEF, u'G');
    RetsukanEF = addDistance(u"Retsukan"_s, 224, settings.mQrExpPrevRetukan, isGrid);
    addCaption(3, 224, u"列間:"_s, RetsukanEF, u'C');
    YohakuEF = addDistance(u"Yohaku"_s, 254, settings.mQrExpPrevYohaku, true);
    addCaption(4, 254, u"余白:"_s, YohakuEF, u'M');
    LayoutSizeEF = addLabel("LayoutSizeEF", {20, 310, 370, 19});

    // Runs before the popups are connected, so the starting grid is set without passing through
    // follow.
    MakeColumnRowMenu();
    connect(GyouPM, &QComboBox::currentIndexChanged, this, [this] { follow(GyouPM, RetsuPM); });
    connect(RetsuPM, &QComboBox::currentIndexChanged, this, [this] { follow(RetsuPM, GyouPM); });

    ColRowTimer.setSingleShot(true);
    ColRowTimer.setInterval(100ms);
    connect(&ColRowTimer, &QTimer::timeout, this, &SheetPage::Update);
}

void SheetPage::store(ExportSettings& settings) const
{
    settings.mQrExpPrevGyoukan = GyoukanEF->text();
    settings.mQrExpPrevRetukan = RetsukanEF->text();
    settings.mQrExpPrevYohaku = YohakuEF->text();
}

Sheet SheetPage::sheet() const
{
    // The popup captioned kCap_Lines counts the cells across, and GyoukanEF is the gap between
    // columns; RetsuPM and RetsukanEF do the same for the other direction.
    return {
        .cells = cells(),
        .across = countOf(GyouPM),
        .down = countOf(RetsuPM),
        .columnGap = distanceIn(GyoukanEF),
        .rowGap = distanceIn(RetsukanEF),
        .margin = distanceIn(YohakuEF),
    };
}

void SheetPage::showEvent(QShowEvent*)
{
    // Draws at once when the page appears, rather than waiting for an edit to start the timer.
    Update();
}

void SheetPage::addCaption(int index, int top, const QString& text, QWidget* field, char16_t key)
{
    constexpr int kLeft = 268;
    constexpr int kGap = 7;
    // The caption ends 7 pixels before its field: 35 wide beside a popup at 310, 43 beside a
    // distance field at 318.
    const int width = placeOf(field).left - kGap - kLeft;
    Panel::addCaption(controls::memberName("LayoutST", index), {kLeft, top, width, 20}, text, field, key,
                      Qt::AlignRight)
        ->setEnabled(field->isEnabledTo(this));
}

QComboBox* SheetPage::addCount(QAnyStringView name, int top)
{
    QComboBox* popup = addPopup(name, {310, top, 80, 20});
    // Counts start at 1 without holes, which is why countOf can take the row plus one.
    for (int count = 1; count <= cells().size(); ++count)
        popup->addItem(QString::number(count));
    popup->setEnabled(popup->count() > 1);
    return popup;
}

/// A field of pixels with its arrows. It stands right of the popups above it, to leave its Japanese caption room for
/// the mnemonic.
ExtEditFieldClass* SheetPage::addDistance(const QString& name, int top, const QString& text, bool enabled)
{
    ExtEditFieldClass* field = addEditField(name + u"EF"_s, {318, top, 52, 20}, text);
    auto* arrows = add<UpDownArrows>(name + u"LA"_s, {375, top - 2, 15, 24});
    field->setAlignment(Qt::AlignRight);
    field->setEnabled(enabled);
    arrows->setEnabled(enabled);
    // Starting a running timer begins its interval again, so the redraw waits for a pause in
    // typing.
    connect(field, &QLineEdit::textChanged, &ColRowTimer, qOverload<>(&QTimer::start));
    connect(arrows, &UpDownArrows::stepped, field, [field](int step) { stepDistance(field, step); });
    return field;
}

/// Starts from the grid that is nearest to a square, and wider rather than taller.
void SheetPage::MakeColumnRowMenu()
{
    // For 5 cells the root 2.24 rounds up to 3 across, and 2 rows hold them; 9 cells give 3 by 3.
    const int across = static_cast<int>(std::ceil(std::sqrt(cells().size())));
    GyouPM->setCurrentIndex(across - 1);
    RetsuPM->setCurrentIndex(countToHold(cells().size(), across) - 1);
}

/// Each popup sets the other, so a choice settles on the smallest grid for it.
void SheetPage::follow(QComboBox* changed, QComboBox* other)
{
    // With 7 cells, choosing 5 sets the other popup to 2, and 2 in turn needs just 4, so the
    // choice drops to 4. These calls re-enter follow through the popups' signals; that ends
    // because an unchanged index sends none.
    other->setCurrentIndex(countToHold(cells().size(), countOf(changed)) - 1);
    changed->setCurrentIndex(countToHold(cells().size(), countOf(other)) - 1);
    ColRowTimer.start();
}

void SheetPage::CalcExportPicSize()
{
    const Sheet whole = sheet();
    LayoutSizeEF->setText(kCap_Size() + kCap_zentai()
                          + u"%1 x %2 pixels"_s.arg(whole.width() * zoom()).arg(whole.height() * zoom()));
}

void SheetPage::Update()
{
    // A sheet too large to make comes back null and leaves the plain ground, while the size text
    // still shows its measurements.
    LayoutCan->setPixmap(exporting::GetFitPicture(sheet().picture(), LayoutCan->size(), kPreviewMargin, kPreviewGround,
                                                  devicePixelRatio()));
    CalcExportPicSize();
}
