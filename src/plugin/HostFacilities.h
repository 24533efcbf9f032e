#pragma once

#include "plugin/HostInterface.h"

// Methods that put the host's encodings, pictures and memory blocks within a program's reach.
namespace plugin {

double NivaroGetStringEncode(NivString* str);

/// Marks the string itself; its bytes stay as they are.
void NivaroSetStringEncode(NivString* str, double enc);

NivString* NivaroConvertStringEncode(NivString* str, double enc);
double NivaroGetFontEncoding(NivString* str);

/// Nil unless the block holds `h` rows of `rowBytes` bytes, and a row holds `w` pixels.
NivPicture* NivaroBuildPictureFromBuffer(NivMemoryBlock* buffer, int32_t w, int32_t h, int32_t pixelType,
                                         int32_t rowBytes);

/// The float at `offset`, in the machine's byte order; 0 if it does not lie within the block.
double Nivaro_MemoryBlock_Float(NivMemoryBlock* block, int32_t offset);

} // namespace plugin
