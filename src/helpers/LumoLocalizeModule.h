/*
 * Declares the interface texts as constants, each a pair of views into literals: a key and an
 * English wording. Nothing is looked up when a constant is defined; calling it, as in
 * kMenu_File(), asks the bundle for the key and falls back on the wording. The constants can
 * therefore be used in any source file without an order of initialisation, and a text already
 * fetched does not change by itself.
 */
#pragma once

#include "helpers/LocalizedText.h"

/// The localisable texts of the menus and of the document, export and preferences windows.
namespace LumoLocalizeModule {

// The constant's name is spelled into its key: kMenu_File gets the key
// "LumoLocalizeModule.kMenu_File". Renaming a constant, even to adjust its spelling, therefore
// cuts it off from its entry in the bundle, and the English wording appears instead.
#define LUMO_TEXT(name, wording) LOCALIZED_TEXT(LumoLocalizeModule, name, wording)

LUMO_TEXT(kMenu_File, "File");
LUMO_TEXT(kMenu_File_NewQRCode, "New QRCode");
LUMO_TEXT(kMenu_File_NewPicture, "New Edit Picture...");
LUMO_TEXT(kMenu_File_Open, "Open...");
LUMO_TEXT(kMenu_File_Reuse, "Reuse QRCode (Opens in another window)");
LUMO_TEXT(kMenu_File_Recent, "Open Recent");
LUMO_TEXT(kMenu_File_Close, "Close");
LUMO_TEXT(kMenu_File_Save, "Save");
LUMO_TEXT(kMenu_File_SaveAs, "Save As...");
LUMO_TEXT(kMenu_File_Export, "Export QRCode...");
LUMO_TEXT(kMenu_File_SendMail, "Send Mail...");
LUMO_TEXT(kMenu_File_Preferences, "Preferences...");

LUMO_TEXT(kMenu_Edit, "Edit");
LUMO_TEXT(kMenu_Edit_Cut, "Cut");
LUMO_TEXT(kMenu_Edit_Copy, "Copy");
LUMO_TEXT(kMenu_Edit_Paste, "Paste");
LUMO_TEXT(kMenu_Edit_Clear, "Clear");
LUMO_TEXT(kMenu_Edit_SelectAll, "Select All");

LUMO_TEXT(kMenu_Mode, "Mode");
LUMO_TEXT(kMenu_Mode_FreeText, "Free Text");
LUMO_TEXT(kMenu_Mode_Address, "Address");
LUMO_TEXT(kMenu_Mode_Bookmark, "Bookmark");
LUMO_TEXT(kMenu_Mode_Mail, "Mail");
LUMO_TEXT(kMenu_Mode_Content, "Content (Image/Sound)");
LUMO_TEXT(kMenu_Mode_iAppli, "iAppli");

LUMO_TEXT(kMenu_Data, "Data");
// The two states have a text each, so a localisation can word them independently instead of adding
// a negation.
LUMO_TEXT(kMenu_Data_AutoRefresh, "Auto Refresh");
LUMO_TEXT(kMenu_Data_AutoRefreshNot, "Not Auto Refresh");
LUMO_TEXT(kMenu_Data_MakeQRCode, "Make QRCode");
// The blank at the end belongs to the wording; without it, anything appended would run into the
// word.
LUMO_TEXT(kMenu_Data_Preset_0, "Preset ");
// The number is part of the wording as well as of the name, so both must agree. A further preset
// needs a text here and another among the save texts below.
LUMO_TEXT(kMenu_Data_Preset_1, "Preset #1");
LUMO_TEXT(kMenu_Data_Preset_2, "Preset #2");
LUMO_TEXT(kMenu_Data_Preset_3, "Preset #3");
LUMO_TEXT(kMenu_Data_Preset_4, "Preset #4");
LUMO_TEXT(kMenu_Data_Preset_5, "Preset #5");
LUMO_TEXT(kMenu_Data_Preset_6, "Preset #6");
LUMO_TEXT(kMenu_Data_Preset_7, "Preset #7");
LUMO_TEXT(kMenu_Data_Preset_8, "Preset #8");
LUMO_TEXT(kMenu_Data_Preset_9, "Preset #9");
LUMO_TEXT(kMenu_Data_PresetSave, "Save/Delete Preset");
LUMO_TEXT(kMenu_Data_PresetSave_1, "Save as Preset #1...");
LUMO_TEXT(kMenu_Data_PresetSave_2, "Save as Preset #2...");
LUMO_TEXT(kMenu_Data_PresetSave_3, "Save as Preset #3...");
LUMO_TEXT(kMenu_Data_PresetSave_4, "Save as Preset #4...");
LUMO_TEXT(kMenu_Data_PresetSave_5, "Save as Preset #5...");
LUMO_TEXT(kMenu_Data_PresetSave_6, "Save as Preset #6...");
LUMO_TEXT(kMenu_Data_PresetSave_7, "Save as Preset #7...");
LUMO_TEXT(kMenu_Data_PresetSave_8, "Save as Preset #8...");
LUMO_TEXT(kMenu_Data_PresetSave_9, "Save as Preset #9...");
// This and the next text begin with a blank, which sets them off from whatever they are appended
// to.
LUMO_TEXT(kMenu_Data_Preset_Save, " (Save)");
LUMO_TEXT(kMenu_Data_Preset_Dalete, " (Delete)");

LUMO_TEXT(kMenu_Code, "Code");
LUMO_TEXT(kMenu_Code_ForeColor, "QRCode Fore Color...");
LUMO_TEXT(kMenu_Code_BackColor, "QRCode Background Color");
LUMO_TEXT(kMenu_Code_ClipSize, "QRCode Clip Size");
LUMO_TEXT(kMenu_Code_ClipSize_1, "1x");
LUMO_TEXT(kMenu_Code_ClipSize_2, "2x");
LUMO_TEXT(kMenu_Code_ClipSize_3, "3x");
LUMO_TEXT(kMenu_Code_ClipSize_4, "4x");
LUMO_TEXT(kMenu_Code_ClipSize_5, "5x");

LUMO_TEXT(kMenu_Tool, "Tool");
// The program's name is written out in the wording, so it has to be changed here separately from
// the window title.
LUMO_TEXT(kMenu_Tool_About, "About \"QRGlyphwell\"...");
LUMO_TEXT(kMenu_Tool_AddressTrayOpen, "Open Addressbook Tray");
LUMO_TEXT(kMenu_Tool_AddressTrayClose, "Close Addressbook Tray");
LUMO_TEXT(kMenu_Tool_EmojiTrayOpen, "Open \"Emoji\" Tray");
LUMO_TEXT(kMenu_Tool_EmojiTrayClose, "Close \"Emoji\" Tray");

// The document window's panels
LUMO_TEXT(kCap_Name, "Name:");
LUMO_TEXT(kCap_ShowTheReading, "Kana:");
LUMO_TEXT(kCap_Phone, "Phone #:");
LUMO_TEXT(kCap_MailAddress, "Mail:");
LUMO_TEXT(kCap_Address, "Address:");
LUMO_TEXT(kCap_Memo, "Memo:");
LUMO_TEXT(kCap_AddToAddressbook, "Add to ");
LUMO_TEXT(kCap_Title, "Title:");
LUMO_TEXT(kCap_URL, "URL:");
LUMO_TEXT(kCap_ShowURL, "Show");
LUMO_TEXT(kCap_To, "To:");
LUMO_TEXT(kCap_Subject, "Subject:");
LUMO_TEXT(kCap_MailBody, "Body:");
LUMO_TEXT(kCap_Original, "Original:");
LUMO_TEXT(kCap_UseOriginal, "Use Original");
LUMO_TEXT(kCap_ExportType, "Export:");
LUMO_TEXT(kCap_SelectContentFile, "Select Content");
LUMO_TEXT(kCap_Command, "Command:");
LUMO_TEXT(kCap_Parameter, "Parameter:");

// Its symbol settings
LUMO_TEXT(kCap_Size, "Size");
LUMO_TEXT(kCap_ErrorCorrect, "Corr.:");
LUMO_TEXT(kCap_Mask, "Mask:");
LUMO_TEXT(kCap_Mask_Type_Auto, "Automatic (recommendation)");
LUMO_TEXT(kCap_AutoSize, "Automatic");
LUMO_TEXT(kCap_MakeQR, "Make");
// A carriage return parts the two words. A localisation replaces the whole wording, so it has to
// bring its own break.
LUMO_TEXT(kCap_AutoRefresh, "Auto\rRefresh");
LUMO_TEXT(kCap_NotDivide, "Not Divide");
// A fragment of a sentence, like some of its neighbours. Each is looked up by itself, so a
// localisation can reword the pieces but cannot change their order.
LUMO_TEXT(kCap_When_Exceeds, ", exceeds it,");
LUMO_TEXT(kCap_DivideInto, "divides");
LUMO_TEXT(kCap_AutoSmallest, "Automatic (most small)");
LUMO_TEXT(kCap_DividSize, ", divides by");

LUMO_TEXT(kKisyu_Type_Docomo, "Docomo");
LUMO_TEXT(kKisyu_Type_vodafone, "vodafone");
LUMO_TEXT(kKisyu_Type_au, "au");
LUMO_TEXT(kKisyu_Type_Mix, "Mix");

// Titles, results and default names
LUMO_TEXT(kWindow_Title_QRGlyphwell, "QRGlyphwell!");
LUMO_TEXT(kCap_Mode, "Mode:");
LUMO_TEXT(kCap_Divide, "Divide:");
LUMO_TEXT(kError_faltQR, "It failed in the QR code making...");
LUMO_TEXT(kCap_New, "New");
// ExportSettings has its own default file name with this wording, which does not pass through the
// lookup; changing one leaves the other as it is.
LUMO_TEXT(kFileName_Untitled, "Untitled");

// The export, preset and preferences windows
LUMO_TEXT(kCap_SaveType, "Save Type");
LUMO_TEXT(kCap_FileFormat, "Format:");
LUMO_TEXT(kCap_ZoomOfExort, "Zoom of export:");
// The same wording as kMenu_File_Save under another key, so that button and menu can be translated
// differently.
LUMO_TEXT(kCap_Save, "Save");
LUMO_TEXT(kCap_Cancel, "Cancel");
LUMO_TEXT(kCap_Preferences, "Preferences");

#undef LUMO_TEXT

} // namespace LumoLocalizeModule
