#pragma once

#include "plugin/HostInterface.h"

namespace plugin {

int32_t NivaroSwapByteInteger(int32_t sourceData);
double NivaroSwapByteDouble(double sourceData);

/// The pairs of characters in reverse order; nil for an odd length.
NivString* NivaroSwapByteHexString(NivString* sourceData);

/// A copy with the bytes reversed within each group of `sampling` bytes. Nil unless the groups fill the data exactly
/// and are either of an even size or the whole.
NivString* NivaroSwapByteOrderString(NivString* sourceData, int32_t sampling);
NivMemoryBlock* NivaroSwapByteOrderMemoryBlock(NivMemoryBlock* sourceData, int32_t sampling);

/// The same in groups of two.
NivString* NivaroSwapByteOrderString2(NivString* sourceData);
NivMemoryBlock* NivaroSwapByteOrderMemoryBlock2(NivMemoryBlock* sourceData);

} // namespace plugin
