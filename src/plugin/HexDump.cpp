/*
 * Lays out bytes as lines of hex digits, optionally with an address before and a character column
 * after them. NivaroHexDump0 fills in defaults, computes the one width that all lines share,
 * allocates the whole dump and fills it with the filler. putLine then writes each line in place,
 * so lineWidth and putLine must agree on every part of a line.
 */
#include "plugin/HexDump.h"

#include "plugin/Buffer.h"
#include "plugin/Host.h"

#include <algorithm>

namespace plugin {
namespace {

constexpr char gCrCrCr = '\r'; ///< Between two lines.
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// Must run before any width is computed: it makes both counts at least 1, and the line length is
// later a divisor.
DumpLayout withDefaults(DumpLayout layout)
{
    if (layout.hexBytes <= 0)
        layout.hexBytes = DumpLayout().hexBytes;
    if (layout.lineLen <= 0)
        layout.lineLen = DumpLayout().lineLen;
    if (layout.showAddress && layout.lineStart.empty())
        layout.lineStart = ": ";
    if (layout.showAscii && layout.lineEnd.empty())
        layout.lineEnd = " :";
    return layout;
}

int64_t bytesPerLine(const DumpLayout& layout)
{
    return int64_t{layout.hexBytes} * layout.lineLen;
}

/// Nothing if a line is too long for a string.
std::optional<int64_t> lineWidth(const DumpLayout& layout)
{
    // Checked first so that the sums and products below stay small enough for 64 bits.
    if (bytesPerLine(layout) > kLongestResult)
        return std::nullopt;
    // The default layout gives 32 digits and 15 spacers, 47 in all.
    const int64_t width = (layout.showAddress ? layout.showAddress->columnWidth() : 0) + std::ssize(layout.lineStart)
                          + 2 * bytesPerLine(layout) + (layout.lineLen - 1) * std::ssize(layout.spacer)
                          + std::ssize(layout.lineEnd) + (layout.showAscii ? bytesPerLine(layout) : 0);
    return width <= kLongestResult ? std::optional(width) : std::nullopt;
}

char* put(std::string_view text, char* out)
{
    return std::ranges::copy(text, out).out;
}

/// Writes over the filler, which stays wherever `bytes` run out.
void putLine(std::string_view bytes, int32_t address, const DumpLayout& layout, char* out)
{
    if (layout.showAddress)
        out = put(layout.showAddress->column(address), out);
    out = put(layout.lineStart, out);

    // Runs over all places of the line, even past the data, so that `out` keeps moving and the
    // line end falls in the same column on a short last line.
    for (int64_t index = 0; index < bytesPerLine(layout); ++index, out += 2) {
        if (index > 0 && index % layout.hexBytes == 0)
            out = put(layout.spacer, out);
        if (index < std::ssize(bytes)) {
            const auto byte = static_cast<uint8_t>(bytes[index]);
            out[0] = kHexDigits[byte >> 4];
            out[1] = kHexDigits[byte & 0x0F];
        }
    }

    out = put(layout.lineEnd, out);
    if (layout.showAscii)
        std::ranges::replace_copy_if(
            bytes, out, [](char byte) { return byte < ' ' || byte > '}'; }, layout.showAscii);
}

char firstByte(const NivString* string, char fallback)
{
    return bytesOf(string).empty() ? fallback : bytesOf(string).front();
}

} // namespace

NivString* NivaroHexDump0(std::string_view in, const DumpLayout& layout)
{
    const DumpLayout complete = withDefaults(layout);
    const std::optional<int64_t> width = lineWidth(complete);
    if (in.empty() || !width)
        return nullptr;
    const int64_t step = bytesPerLine(complete);
    // Rounds up: 20 bytes at 16 a line make 2 lines. With width 47 the dump takes 2 * 48 - 1 = 95
    // bytes, as no CR follows the last line.
    const int64_t lines = (std::ssize(in) + step - 1) / step;
    Buffer dump(lines * (*width + 1) - 1);
    if (!dump)
        return nullptr;

    std::ranges::fill(dump, complete.filler);
    for (int64_t line = 0; line < lines; ++line) {
        char* out = dump.begin() + line * (*width + 1);
        if (line > 0)
            out[-1] = gCrCrCr;
        putLine(in.substr(line * step, step), static_cast<int32_t>(line * step), complete, out);
    }
    return dump.toAsciiString();
}

NivString* NivaroHexDump1(NivString* sourceData, int32_t hexBytes, int32_t lineLen)
{
    return NivaroHexDump0(bytesOf(sourceData), {.hexBytes = hexBytes, .lineLen = lineLen});
}

NivString* NivaroHexDump2(NivString* sourceData, int32_t hexBytes, int32_t lineLen, NivString* linestart,
                          NivString* lineend, NivString* spacer, NivString* filler, NivString* showAddress,
                          NivString* showAscii)
{
    const DumpLayout layout{
        .hexBytes = hexBytes,
        .lineLen = lineLen,
        .lineStart = bytesOf(linestart),
        .lineEnd = bytesOf(lineend),
        .spacer = bytesOf(spacer),
        .filler = firstByte(filler, ' '),
        .showAddress = AddressFormat::parse(bytesOf(showAddress)),
        .showAscii = firstByte(showAscii, 0),
    };
    // Without a parsed format only an empty text may go on; it means no address column.
    if (!layout.showAddress && !bytesOf(showAddress).empty())
        return nullptr;
    return NivaroHexDump0(bytesOf(sourceData), layout);
}

} // namespace plugin
