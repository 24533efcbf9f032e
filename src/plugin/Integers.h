#pragma once

#include <cstdint>

// Numbers at another width or signedness.
namespace plugin {

/// Truncates toward zero. What is out of range, or not a number, gives the lowest value.
int32_t truncatedToInt32(double value);

/// Holds the value within range, then truncates. What is not a number gives 0.
uint32_t clampedToUInt32(double value);

/// A value above the signed maximum gets all the upper bits set; any other is kept.
int32_t NivaroIntToS8(int32_t sourceData);
int32_t NivaroIntToS16(int32_t sourceData);

/// A negative value loses its upper bits; any other is kept.
int32_t NivaroIntToU8(int32_t sourceData);
int32_t NivaroIntToU16(int32_t sourceData);

int32_t NivaroIntToS32(double sourceData);
double NivaroIntToU32(int32_t sourceData);

/// Only a negative value is taken as the bits of a float; any other is kept.
double NivaroIntToFloat(int32_t sourceData);

} // namespace plugin
