/*
 * Reverses the order of bytes in numbers, strings and memory blocks. Numbers go through
 * `reversed`. The rest goes through `reversedInGroups`, whose buffer is then turned into the kind
 * of object that came in; a refused grouping travels on as a buffer that does not exist and ends
 * as nil.
 */
#include "plugin/ByteSwaps.h"

#include "plugin/Buffer.h"
#include "plugin/Host.h"

#include <algorithm>
#include <array>
#include <bit>

namespace plugin {
namespace {

template <typename Number>
Number reversed(Number number)
{
    auto bytes = std::bit_cast<std::array<char, sizeof number>>(number);
    std::ranges::reverse(bytes);
    return std::bit_cast<Number>(bytes);
}

Buffer reversedInGroups(std::string_view bytes, int32_t sampling)
{
    const int64_t size = std::ssize(bytes);
    // The test for zero comes first, since the remainder would divide by it. Three bytes with a
    // sampling of 3 pass as the whole, but six do not.
    if (sampling <= 0 || size % sampling != 0 || (sampling % 2 != 0 && sampling != size))
        return {};
    Buffer result(size);
    // If the memory could not be had, `result` is false and nothing is written.
    for (int64_t start = 0; result && start < size; start += sampling)
        std::ranges::reverse_copy(bytes.substr(start, sampling), result.begin() + start);
    return result;
}

} // namespace

int32_t NivaroSwapByteInteger(int32_t sourceData)
{
    return reversed(sourceData);
}

double NivaroSwapByteDouble(double sourceData)
{
    return reversed(sourceData);
}

NivString* NivaroSwapByteHexString(NivString* sourceData)
{
    // Each pair is turned round twice, and so reads forward again.
    Buffer result = reversedInGroups(bytesOf(sourceData), 2);
    // "1234AB" is "2143BA" after the grouping and "AB3412" after this step.
    std::ranges::reverse(result);
    return result.toAsciiString();
}

NivString* NivaroSwapByteOrderString(NivString* sourceData, int32_t sampling)
{
    return reversedInGroups(bytesOf(sourceData), sampling).toAsciiString();
}

NivMemoryBlock* NivaroSwapByteOrderMemoryBlock(NivMemoryBlock* sourceData, int32_t sampling)
{
    return sourceData ? reversedInGroups(bytesOf(sourceData), sampling).toMemoryBlock() : nullptr;
}

NivString* NivaroSwapByteOrderString2(NivString* sourceData)
{
    return NivaroSwapByteOrderString(sourceData, 2);
}

NivMemoryBlock* NivaroSwapByteOrderMemoryBlock2(NivMemoryBlock* sourceData)
{
    return NivaroSwapByteOrderMemoryBlock(sourceData, 2);
}

} // namespace plugin
