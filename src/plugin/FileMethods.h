#pragma once

#include "plugin/HostInterface.h"

// The extension methods of a folder item. A read gives nil for a file that is missing or empty, for an argument out of
// range and for a result too long for a string.
namespace plugin {

/// The whole file, or a range that is cut at its end. A negative length reads to the end; so does 0 for a string.
NivString* Nivaro_FolderItem_ReadAsString1(NivFolderItem* item);
NivString* Nivaro_FolderItem_ReadAsString2(NivFolderItem* item, int32_t offset, int32_t length);
NivMemoryBlock* Nivaro_FolderItem_ReadAsMemoryBlock1(NivFolderItem* item);
NivMemoryBlock* Nivaro_FolderItem_ReadAsMemoryBlock2(NivFolderItem* item, int32_t offset, int32_t length);

/// The same, marked with an encoding.
NivString* Nivaro_FolderItem_ReadAsString1e(NivFolderItem* item, int32_t encodeNum);
NivString* Nivaro_FolderItem_ReadAsString2e(NivFolderItem* item, int32_t offset, int32_t length, int32_t encodeNum);

/// `totalCount` units, each `stepUnit` units after the one before. What lies past the end of the file reads as zeros.
NivString* Nivaro_FolderItem_ReadAsString3(NivFolderItem* item, int32_t offset, int32_t bytePerUnit, int32_t stepUnit,
                                           int32_t totalCount);
NivMemoryBlock* Nivaro_FolderItem_ReadAsMemoryBlock3(NivFolderItem* item, int32_t offset, int32_t bytePerUnit,
                                                     int32_t stepUnit, int32_t totalCount);

/// One sample of each of `widthHeight` pixels. As in TIFF, the samples lie plane after plane if `plannarConfig` is 2,
/// and else pixel after pixel. The second form takes a size for each sample.
NivString* Nivaro_FolderItem_ReadAsString3tiff(NivFolderItem* item, double offset, int32_t targetSample,
                                               int32_t samplePerPixel, int32_t bytePerSample, int32_t plannarConfig,
                                               double widthHeight);
NivString* Nivaro_FolderItem_ReadAsString3tiff1(NivFolderItem* item, double offset, int32_t targetSample,
                                                NivIntegerArray* bytePerSample, int32_t plannarConfig,
                                                double widthHeight);

/// True once all the bytes are written and the file is closed. Nil touches nothing; an empty block empties the file and
/// gives false.
bool Nivaro_FolderItem_WriteAsBinaryFile1(NivFolderItem* item, NivString* d);
bool Nivaro_FolderItem_WriteAsBinaryFile2(NivFolderItem* item, NivMemoryBlock* d);

} // namespace plugin
