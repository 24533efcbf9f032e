/*
 * Describes the menu bar as a tree of items with captions, shortcuts and access keys, and attaches
 * no behaviour to it. An item's identifier, such as "FileNew", is what ties it to the command that
 * App, CodingWindow or a part of the window adds under the same name, so the two spellings must
 * agree. One function builds each top-level menu, and AppMenuBar puts them in order. Some captions
 * are just starting texts, for which App's commands supply the current ones.
 */
#include "maker/shell/AppMenuBar.h"

#include "controls/EditFields.h"
#include "helpers/LumoLocalizeModule.h"
#include "platform/Literals.h"

namespace maker {

using namespace LumoLocalizeModule;

namespace {

using Item = MenuItem;

/// For the members of an array, the first nine of which are chosen by their number.
const QString kDigits = u"123456789"_s;
/// DoCoMo, vodafone, au, Mix.
const QString kCarrierKeys = u"DVAM"_s;

// The letter at the end of an item is its access key. The letters differ within a menu, submenu
// titles included, so that one key press picks one item: here N, D, O, R, T, C, S, A, E, M, P and
// Q. "Recent" is a placeholder, since App's command for RecentDataItem supplies the labels of the
// members.
MenuItem fileMenu()
{
    return Item::menu("FileMenu", kMenu_File(),
                      {
                          Item::command("FileNew", kMenu_File_NewQRCode(), "Ctrl+N", u'N'),
                          Item::command("FileNewDraw", kMenu_File_NewPicture(), {}, u'D'),
                          Item::command("FileOpen", kMenu_File_Open(), "Ctrl+O", u'O'),
                          Item::command("FileReuse", kMenu_File_Reuse(), "Ctrl+R", u'R'),
                          Item::menu("RecentData", kMenu_File_Recent(),
                                     {Item::array("RecentDataItem", {u"Recent"_s}, {}, kDigits)}, u'T'),
                          Item::command("FileClose", kMenu_File_Close(), "Ctrl+W", u'C'),
                          Item::separator(),
                          Item::command("FileSave", kMenu_File_Save(), "Ctrl+S", u'S'),
                          Item::command("FileSaveAs", kMenu_File_SaveAs(), {}, u'A'),
                          Item::separator(),
                          Item::command("FileExport", kMenu_File_Export(), "Ctrl+E", u'E'),
                          Item::command("FileSend", kMenu_File_SendMail(), "Ctrl+M", u'M'),
                          Item::separator(),
                          Item::command("FilePrefer", kMenu_File_Preferences(), {}, u'P'),
                          Item::separator(),
                          Item::command("FileQuit", u"終了"_s, "Ctrl+Q", u'Q'),
                      },
                      u'F');
}

MenuItem editMenu()
{
    return Item::menu("EditMenu", kMenu_Edit(), controls::editItems(controls::localizedEditTexts()), u'E');
}

// EditModeItem0 to EditModeItem6 follow the order of the pages in CodingWindow's kPageItems, from
// free text at 0 to the vodafone page at 6. The address, bookmark and mail pages are submenus,
// because there a carrier is chosen as well.
MenuItem modeMenu()
{
    // The order must match kCarrierKeys, letter by letter: index 0 is DoCoMo with D, and index 3
    // is the mixed type with M. Three submenus share the list, so a change here reaches all of
    // them.
    const QStringList carriers{u"DoCoMo用"_s, u"vodafone用"_s, u"au用"_s, u"混在タイプ"_s};
    return Item::menu(
        "EditModeMenu", kMenu_Mode(),
        {
            Item::command("EditModeItem0", kMenu_Mode_FreeText(), {}, u'F'),
            Item::menu("EditModeItem1", kMenu_Mode_Address(), {Item::array("AddresMode", carriers, {}, kCarrierKeys)},
                       u'A'),
            Item::menu("EditModeItem2", kMenu_Mode_Bookmark(),
                       {Item::array("BookMarkMode", carriers, {}, kCarrierKeys)}, u'B'),
            Item::menu("EditModeItem3", kMenu_Mode_Mail(), {Item::array("MailMode", carriers, {}, kCarrierKeys)}, u'M'),
            Item::command("EditModeItem4", kMenu_Mode_Content(), {}, u'C'),
            Item::command("EditModeItem5", kMenu_Mode_iAppli(), {}, u'I'),
            Item::command("EditModeItem6", u"vodafone specific"_s, {}, u'S'),
        },
        u'M');
}

MenuItem dataMenu()
{
    // Nine labels for the nine digits of kDigits. The index is the slot that the commands receive,
    // so key 1 stands for slot 0 and key 9 for slot 8.
    const QStringList presets{kMenu_Data_Preset_1(), kMenu_Data_Preset_2(), kMenu_Data_Preset_3(),
                              kMenu_Data_Preset_4(), kMenu_Data_Preset_5(), kMenu_Data_Preset_6(),
                              kMenu_Data_Preset_7(), kMenu_Data_Preset_8(), kMenu_Data_Preset_9()};
    // These run parallel to `presets`, slot by slot. App's command replaces them with the preset's
    // name and an ending that says whether the item saves or deletes.
    const QStringList saves{kMenu_Data_PresetSave_1(), kMenu_Data_PresetSave_2(), kMenu_Data_PresetSave_3(),
                            kMenu_Data_PresetSave_4(), kMenu_Data_PresetSave_5(), kMenu_Data_PresetSave_6(),
                            kMenu_Data_PresetSave_7(), kMenu_Data_PresetSave_8(), kMenu_Data_PresetSave_9()};
    return Item::menu("DataMenu", kMenu_Data(),
                      {
                          Item::command("DataLiveUpdate", kMenu_Data_AutoRefresh(), "Ctrl+L", u'A'),
                          Item::command("DataCalcQRCode", kMenu_Data_MakeQRCode(), "Ctrl+M", u'M'),
                          Item::separator(),
                          Item::array("MySignature", presets, "Ctrl+%1", kDigits),
                          Item::separator(),
                          Item::menu("SigSave", kMenu_Data_PresetSave(),
                                     {Item::array("SigSaveSigSaveItem", saves, {}, kDigits)}, u'P'),
                      },
                      u'D');
}

MenuItem codeMenu()
{
    // The five sizes use the digits 1 to 5 of kDigits, and the rest of the string has no member to
    // go with.
    const QStringList sizes{kMenu_Code_ClipSize_1(), kMenu_Code_ClipSize_2(), kMenu_Code_ClipSize_3(),
                            kMenu_Code_ClipSize_4(), kMenu_Code_ClipSize_5()};
    // In the colour array index 0 is the foreground with F, and index 1 is the background with B,
    // so captions and letters must change places together.
    return Item::menu(
        "Option", kMenu_Code(),
        {
            Item::array("OptionOnOffColor", {kMenu_Code_ForeColor(), kMenu_Code_BackColor()}, {}, u"FB"_s),
            Item::separator(),
            Item::menu("OptionZoom", kMenu_Code_ClipSize(), {Item::array("ZoomZoom", sizes, {}, kDigits)}, u'S'),
        },
        u'C');
}

// The palette's item starts with the caption for opening. App's text function for WindowEmojiWin
// exchanges it for the closing one while the palette is shown.
MenuItem toolMenu()
{
    return Item::menu("WindowMenu", kMenu_Tool(),
                      {
                          Item::command("WindowEmojiWin", kMenu_Tool_EmojiTrayOpen(), {}, u'E'),
                          Item::command("WindowAbWin", kMenu_Tool_AddressTrayOpen(), {}, u'A'),
                          Item::command("AppleAbout", kMenu_Tool_About(), {}, u'B'),
                      },
                      u'T');
}

} // namespace

// The order of the list is the order of the menus. Each call builds new items, and App makes one
// call for each document window.
std::vector<MenuItem> AppMenuBar()
{
    return {fileMenu(), editMenu(), modeMenu(), dataMenu(), codeMenu(), toolMenu()};
}

} // namespace maker
