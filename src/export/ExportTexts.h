/*
 * Declares the captions and the default file name that the export pages and their window share.
 * Callers use an entry as a function, as in kCap_Size().
 */
#pragma once

#include "helpers/LocalizedText.h"

/// The export window's own localisable texts.
namespace ExportTexts {

LOCALIZED_TEXT(MultiSaveWin, kCap_SaveInTheFolder, "Save in the folder");
LOCALIZED_TEXT(MultiSaveWin, kCap_SaveAsGIFAnim, "Save as gif animation");
LOCALIZED_TEXT(MultiSaveWin, kCap_SaveOuttoOnePiece, "Save as an image arranged in one piece");
// Captions the popup that SheetPage reads as the number of cells across; kCap_Rows captions the
// number down.
LOCALIZED_TEXT(MultiSaveWin, kCap_Lines, "Lines:");
LOCALIZED_TEXT(MultiSaveWin, kCap_Rows, "Rows:");
LOCALIZED_TEXT(MultiSaveWin, kCap_PictureSize, "Picture Size:");
LOCALIZED_TEXT(MultiSaveWin, kCap_AnimationSpeed, "Animation speed:");
LOCALIZED_TEXT(MultiSaveWin, kCap_Seconds, "Sec.");
LOCALIZED_TEXT(MultiSaveWin, kCap_FileName, "Filename:");
LOCALIZED_TEXT(MultiSaveWin, kCap_Numbering, "Numbering:");
LOCALIZED_TEXT(MultiSaveWin, kCap_AheadOfTheFilename, "Ahead of the file name");
LOCALIZED_TEXT(MultiSaveWin, kCap_AfterTheFilename, "After the file name\r");
LOCALIZED_TEXT(MultiSaveWin, kCap_QRImage, "QR");
LOCALIZED_TEXT(MultiSaveWin, kCap_ExportFileName, "Export filename");
// Begins with a space because SheetPage appends it straight to kCap_Size, which gives "Size
// (Whole):".
LOCALIZED_TEXT(MultiSaveWin, kCap_zentai, " (Whole):");
LOCALIZED_TEXT(MultiSaveWin, kFileName_Untitled, "Untitled");
LOCALIZED_TEXT(MultiSaveWin, kCap_Size, "Size");

} // namespace ExportTexts
