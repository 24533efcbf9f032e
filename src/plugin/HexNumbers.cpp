/*
 * Converts numbers and colours to hex text and back by way of their bytes in memory. Writers
 * narrow the double to the wanted type and pass it to hexOf, which borrows the hex dump; readers
 * are thin wrappers around valueOf. Both directions use the machine's byte order, except that
 * colours go through an array of three bytes.
 */
#include "plugin/HexNumbers.h"

#include "plugin/HexDump.h"
#include "plugin/Host.h"
#include "plugin/Integers.h"

#include <array>
#include <bit>

namespace plugin {
namespace {

using Rgb = std::array<uint8_t, 3>;

// One group as wide as the value puts no spacer between the digits. An int16_t of 258 gives "0201"
// on a little-endian machine.
template <typename Value>
NivString* hexOf(Value value)
{
    const auto bytes = std::bit_cast<std::array<char, sizeof value>>(value);
    return NivaroHexDump0({bytes.data(), bytes.size()}, {.hexBytes = sizeof value, .lineLen = 1});
}

int digitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    return digit >= 'A' && digit <= 'F' ? digit - 'A' + 10 : 0;
}

template <typename Value>
Value valueOf(const NivString* string)
{
    const std::string_view text = bytesOf(string);
    std::array<uint8_t, sizeof(Value)> bytes{};
    // A text that is one digit short leaves all bytes zero, so nothing is read in part.
    if (text.size() >= 2 * bytes.size()) {
        for (size_t index = 0; index < bytes.size(); ++index)
            bytes[index] = digitValue(text[2 * index]) << 4 | digitValue(text[2 * index + 1]);
    }
    return std::bit_cast<Value>(bytes);
}

// Gives all readers one signature, so that they fit into the table of NivaroHexToVal.
template <typename Number>
double numberOf(const NivString* string)
{
    return valueOf<Number>(string);
}

} // namespace

NivString* NivaroHexDump3S8(double sourceData)
{
    // Keeps the low 8 bits: 300 becomes 44 and gives "2C".
    return hexOf(static_cast<int8_t>(truncatedToInt32(sourceData)));
}

NivString* NivaroHexDump3U8(double sourceData)
{
    // Signed and unsigned share their bits, so -1 and 255 both give "FF".
    return NivaroHexDump3S8(sourceData);
}

NivString* NivaroHexDump3S16(double sourceData)
{
    return hexOf(static_cast<int16_t>(truncatedToInt32(sourceData)));
}

NivString* NivaroHexDump3U16(double sourceData)
{
    return NivaroHexDump3S16(sourceData);
}

NivString* NivaroHexDump3S32(double sourceData)
{
    return hexOf(truncatedToInt32(sourceData));
}

NivString* NivaroHexDump3U32(double sourceData)
{
    // Does not go through int32_t, which cannot hold the upper half of the unsigned range.
    return hexOf(clampedToUInt32(sourceData));
}

NivString* NivaroHexDump3double(double sourceData)
{
    return hexOf(sourceData);
}

NivString* NivaroHexDump3hex(double sourceData, int32_t type)
{
    // The position in this array is the type number that programs pass, so the order must not
    // change.
    constexpr std::array kWriters{NivaroHexDump3S8,  NivaroHexDump3U8,  NivaroHexDump3S16,   NivaroHexDump3U16,
                                  NivaroHexDump3S32, NivaroHexDump3U32, NivaroHexDump3double};
    return type >= 0 && type < std::ssize(kWriters) ? kWriters[type](sourceData) : nullptr;
}

int32_t NivaroHexToS8(NivString* sourceData)
{
    return valueOf<int8_t>(sourceData);
}

int32_t NivaroHexToU8(NivString* sourceData)
{
    return valueOf<uint8_t>(sourceData);
}

int32_t NivaroHexToS16(NivString* sourceData)
{
    return valueOf<int16_t>(sourceData);
}

int32_t NivaroHexToU16(NivString* sourceData)
{
    return valueOf<uint16_t>(sourceData);
}

int32_t NivaroHexToS32(NivString* sourceData)
{
    return valueOf<int32_t>(sourceData);
}

double NivaroHexToU32(NivString* sourceData)
{
    return valueOf<uint32_t>(sourceData);
}

double NivaroHexToDouble(NivString* sourceData)
{
    return valueOf<double>(sourceData);
}

double NivaroHexToFloat(NivString* sourceData)
{
    return valueOf<float>(sourceData);
}

double NivaroHexToVal(NivString* sourceData, int32_t type)
{
    // The first seven match the order of kWriters; float, as 7, can only be read.
    constexpr std::array kReaders{numberOf<int8_t>,  numberOf<uint8_t>,  numberOf<int16_t>, numberOf<uint16_t>,
                                  numberOf<int32_t>, numberOf<uint32_t>, numberOf<double>,  numberOf<float>};
    return type >= 0 && type < std::ssize(kReaders) ? kReaders[type](sourceData) : 0;
}

NivString* NivaroHexAsColor(uint32_t sourceData)
{
    // Shifting picks the bytes by value, not by place in memory: 0xFF8000 gives "FF8000". The top
    // byte is dropped.
    return hexOf(Rgb{uint8_t(sourceData >> 16), uint8_t(sourceData >> 8), uint8_t(sourceData)});
}

uint32_t NivaroHexToColor(NivString* sourceData)
{
    const auto [red, green, blue] = valueOf<Rgb>(sourceData);
    return red << 16 | green << 8 | blue;
}

} // namespace plugin
