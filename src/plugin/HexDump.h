#pragma once

#include "plugin/AddressFormat.h"
#include "plugin/HostInterface.h"

namespace plugin {

struct DumpLayout {
    int32_t hexBytes = 1;       ///< Bytes in a group; 0 or less is 1.
    int32_t lineLen = 16;       ///< Groups in a line; 0 or less is 16.
    std::string_view lineStart; ///< After the address; if empty, ": " follows an address.
    std::string_view lineEnd;   ///< After the last group; if empty, " :" leads to a character column.
    std::string_view spacer = " ";
    char filler = ' '; ///< Shown wherever the data do not reach.
    std::optional<AddressFormat> showAddress;
    char showAscii = 0; ///< Stands for an unprintable byte in the character column; 0 for no such column.
};

/// Lines of one width, with CR between them. Nil for no data, and for a dump too long for a string.
NivString* NivaroHexDump0(std::string_view in, const DumpLayout& layout);

NivString* NivaroHexDump1(NivString* sourceData, int32_t hexBytes, int32_t lineLen);

/// Nil also for a `showAddress` that is no `AddressFormat`.
NivString* NivaroHexDump2(NivString* sourceData, int32_t hexBytes, int32_t lineLen, NivString* linestart,
                          NivString* lineend, NivString* spacer, NivString* filler, NivString* showAddress,
                          NivString* showAscii);

} // namespace plugin
