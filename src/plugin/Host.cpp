/*
 * Turns host strings and memory blocks into views that borrow their bytes, and marks strings with
 * encodings.
 */
#include "plugin/Host.h"

namespace plugin {

std::string_view bytesOf(const NivString* string)
{
    return string ? std::string_view(string->bytes, string->length) : std::string_view();
}

std::string_view bytesOf(NivMemoryBlock* block)
{
    const char* data = block ? host::GetMemoryBlockData(block) : nullptr;
    // A block without data counts as empty, so its size is not asked for.
    return data ? std::string_view(data, host::GetMemoryBlockSize(block)) : std::string_view();
}

NivString* marked(NivString* string, uint32_t encoding)
{
    if (string && hostIsVersion5())
        host::SetStringEncoding(string, encoding);
    return string;
}

} // namespace plugin
