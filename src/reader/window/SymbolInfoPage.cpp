/*
 * Shows the figures of one symbol, each beside its caption. The constructor places the labels once
 * and keeps those that hold values; `describe` and `clear` afterwards change nothing but their
 * texts. Neither depends on the other having run before.
 */
#include "reader/window/SymbolInfoPage.h"

#include "engine/Modes.h"
#include "platform/Literals.h"
#include "reader/document/QRCodeStackClass.h"

#include <QLabel>

namespace reader {

SymbolInfoPage::SymbolInfoPage(const Place& place)
    : Panel(place)
{
    addLabel("StaticText2", {4, 320, 86, 20}, u"シンボルサイズ:"_s, Qt::AlignRight);
    SymbolST = addLabel("SymbolST", {95, 320, 120, 20});
    addLabel("StaticText1", {4, 340, 86, 20}, u"補正レベル:"_s, Qt::AlignRight);
    ErrCrrST = addLabel("ErrCrrST", {95, 340, 120, 20});
    addLabel("StaticText5", {4, 360, 86, 20}, u"マスク番号:"_s, Qt::AlignRight);
    MaskNumST = addLabel("MaskNumST", {95, 360, 120, 20});
    addLabel("StaticText4", {4, 380, 86, 20}, u"文字数:"_s, Qt::AlignRight);
    DataLengthST = addLabel("DataLengthST", {95, 380, 120, 20});
    addLabel("StaticText3", {4, 400, 86, 20}, u"モード:"_s, Qt::AlignRight);
    ModeST = addRunOnText("ModeST", {95, 402, 128, 64, Follow::Height});
}

void SymbolInfoPage::describe(const QRCodeStackClass& stack)
{
    // Version 7 with a module size of 4 reads `7 (4pixel)`.
    SymbolST->setText(u"%1 (%2pixel)"_s.arg(stack.GetVersion()).arg(stack.GetModuleSize()));
    // The level is a character code: as a `QChar` it shows as its letter, not as a number.
    ErrCrrST->setText(QChar(stack.GetErrorCorrect()));
    MaskNumST->setNum(stack.GetMasknumber());
    DataLengthST->setNum(stack.GetResultLength());
    ModeST->setText(QRCodeModule::GetEncodeModeName(stack.GetEncodeMode()));
}

void SymbolInfoPage::clear()
{
    for (QLabel* label : {SymbolST, ErrCrrST, MaskNumST, DataLengthST, ModeST})
        label->clear();
}

} // namespace reader
