#pragma once

#include "plugin/HostInterface.h"

// Numbers as hex text: two digits for each byte, in the order in which the bytes lie in memory. In reading, only "0" to
// "9" and "A" to "F" have a value, what follows the number is ignored, and a text that is too short gives 0.
namespace plugin {

NivString* NivaroHexDump3S8(double sourceData);
NivString* NivaroHexDump3U8(double sourceData);
NivString* NivaroHexDump3S16(double sourceData);
NivString* NivaroHexDump3U16(double sourceData);
NivString* NivaroHexDump3S32(double sourceData);
NivString* NivaroHexDump3U32(double sourceData);
NivString* NivaroHexDump3double(double sourceData);

/// The types 0 to 6 are the seven above; any other gives nil.
NivString* NivaroHexDump3hex(double sourceData, int32_t type);

int32_t NivaroHexToS8(NivString* sourceData);
int32_t NivaroHexToU8(NivString* sourceData);
int32_t NivaroHexToS16(NivString* sourceData);
int32_t NivaroHexToU16(NivString* sourceData);
int32_t NivaroHexToS32(NivString* sourceData);
double NivaroHexToU32(NivString* sourceData);
double NivaroHexToDouble(NivString* sourceData);
double NivaroHexToFloat(NivString* sourceData);

/// The types 0 to 7 are the eight above; any other gives 0.
double NivaroHexToVal(NivString* sourceData, int32_t type);

/// A colour's text is red, green, blue on every machine.
NivString* NivaroHexAsColor(uint32_t sourceData);
uint32_t NivaroHexToColor(NivString* sourceData);

} // namespace plugin
