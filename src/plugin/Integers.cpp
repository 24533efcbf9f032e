/*
 * Converts numbers between widths and signedness, checking the range before a cast from double,
 * since C++ leaves an out-of-range cast undefined.
 */
#include "plugin/Integers.h"

#include <algorithm>
#include <bit>

namespace plugin {

int32_t truncatedToInt32(double value)
{
    // NaN fails the comparisons and so takes the INT32_MIN branch.
    return value >= INT32_MIN && value <= INT32_MAX ? static_cast<int32_t>(value) : INT32_MIN;
}

uint32_t clampedToUInt32(double value)
{
    return value > 0 ? static_cast<uint32_t>(std::min<double>(value, UINT32_MAX)) : 0;
}

int32_t NivaroIntToS8(int32_t sourceData)
{
    // 200 is 0xC8 and becomes 0xFFFFFFC8, which is -56; -56 itself passes unchanged.
    return sourceData > INT8_MAX ? sourceData | ~UINT8_MAX : sourceData;
}

int32_t NivaroIntToS16(int32_t sourceData)
{
    return sourceData > INT16_MAX ? sourceData | ~UINT16_MAX : sourceData;
}

int32_t NivaroIntToU8(int32_t sourceData)
{
    // -1 becomes 255, while 300 stays 300.
    return sourceData < 0 ? sourceData & UINT8_MAX : sourceData;
}

int32_t NivaroIntToU16(int32_t sourceData)
{
    return sourceData < 0 ? sourceData & UINT16_MAX : sourceData;
}

int32_t NivaroIntToS32(double sourceData)
{
    // Values above INT32_MAX wrap by way of uint32_t: 4294967295 gives -1, and so does anything
    // larger.
    return sourceData > 0 ? static_cast<int32_t>(clampedToUInt32(sourceData)) : truncatedToInt32(sourceData);
}

double NivaroIntToU32(int32_t sourceData)
{
    return static_cast<uint32_t>(sourceData);
}

double NivaroIntToFloat(int32_t sourceData)
{
    return sourceData < 0 ? double{std::bit_cast<float>(sourceData)} : sourceData;
}

} // namespace plugin
