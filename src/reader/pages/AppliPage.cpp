/*
 * Builds a panel with two edit fields and a two-column list, and fills them from one payload; the
 * constructor creates the controls, so the setter can be called again for each new payload.
 */
#include "reader/pages/AppliPage.h"

#include "controls/EditFields.h"
#include "controls/ListBox.h"
#include "platform/Literals.h"

namespace reader {

AppliPage::AppliPage(const Place& place)
    : Panel(place)
{
    addLabel("StaticText17", {245, 86, 63, 20}, u"ADF URL:"_s);
    AppliAdfEF = addEditField("AppliAdfEF", {310, 85, 280, 22, Follow::Width});
    addLabel("StaticText18", {245, 116, 63, 20}, u"コマンド:"_s);
    AppliCmdEF = addEditField("AppliCmdEF", {310, 115, 280, 22, Follow::Width});
    addLabel("StaticText19", {245, 151, 63, 20}, u"パラメータ:"_s);
    AppliParamLB = addListBox("AppliParamLB", {310, 149, 280, 281, Follow::Size}, {u"Name"_s, u"Value"_s});
}

void AppliPage::SetZivoriApplication(const ZivoriAppliClass& appli)
{
    AppliAdfEF->setText(appli.ADF);
    AppliCmdEF->setText(appli.Cmd);
    AppliParamLB->clear();
    // The names decide the number of rows. Past the end, value(i) gives an empty string, so three
    // names with two values make a third row with an empty second cell.
    for (qsizetype i = 0; i < appli.ParamName.size(); ++i)
        AppliParamLB->addRow({appli.ParamName[i], appli.ParamValue.value(i)});
}

} // namespace reader
