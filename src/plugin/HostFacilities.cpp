/*
 * Adapts a program's calls to the host's operations, clamping encodings that arrive as doubles to
 * 32 bits and checking a block's size before its bytes are read.
 */
#include "plugin/HostFacilities.h"

#include "plugin/Host.h"
#include "plugin/Integers.h"

#include <cstring>
#include <string>

namespace plugin {

double NivaroGetStringEncode(NivString* str)
{
    return host::GetStringEncoding(str);
}

void NivaroSetStringEncode(NivString* str, double enc)
{
    host::SetStringEncoding(str, clampedToUInt32(enc));
}

NivString* NivaroConvertStringEncode(NivString* str, double enc)
{
    return host::ConvertString(str, clampedToUInt32(enc));
}

double NivaroGetFontEncoding(NivString* str)
{
    // The copy gives the name a terminating NUL, which a view by length does not promise.
    return host::GetFontEncoding(std::string(bytesOf(str)).c_str());
}

NivPicture* NivaroBuildPictureFromBuffer(NivMemoryBlock* buffer, int32_t w, int32_t h, int32_t pixelType,
                                         int32_t rowBytes)
{
    const std::string_view pixels = bytesOf(buffer);
    const int64_t pixelSize = pixelType == NivPixelRgb || pixelType == NivPixelBgr ? 3 : 4;
    // pixelSize is 64 bits wide, so neither product overflows. Two RGB pixels by two rows need a
    // rowBytes of 6 and 12 bytes in all.
    if (w <= 0 || h <= 0 || rowBytes < w * pixelSize || std::ssize(pixels) < int64_t{rowBytes} * h)
        return nullptr;
    return host::BuildPicture(w, h, pixelType, pixels.data(), rowBytes);
}

double Nivaro_MemoryBlock_Float(NivMemoryBlock* block, int32_t offset)
{
    const std::string_view bytes = bytesOf(block);
    float value = 0;
    // The sign is tested first because the sum is unsigned. In a block of 8 bytes, 4 is the last
    // offset that passes.
    if (offset >= 0 && offset + sizeof value <= bytes.size())
        std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

} // namespace plugin
