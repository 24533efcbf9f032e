/*
 * Collects the bytes of a result in zeroed memory and hands them to the host as a string or a
 * memory block.
 */
#include "plugin/Buffer.h"

#include "plugin/Host.h"

#include <algorithm>

namespace plugin {

Buffer::Buffer(int64_t size)
{
    if (size < 0 || size > kLongestResult)
        return;
    // At least one byte is allocated, so that an empty buffer still counts as existing. It becomes
    // a nil string, but asks the host for a memory block of size 0.
    m_bytes.reset(static_cast<char*>(std::calloc(std::max<int64_t>(size, 1), 1)));
    m_size = m_bytes ? static_cast<int32_t>(size) : 0;
}

NivString* Buffer::toString() const
{
    return m_size > 0 ? host::BuildString(m_bytes.get(), m_size) : nullptr;
}

NivString* Buffer::toAsciiString() const
{
    return marked(toString(), NivEncodingAscii);
}

NivMemoryBlock* Buffer::toMemoryBlock() const
{
    NivMemoryBlock* block = m_bytes ? host::NewMemoryBlock(m_size) : nullptr;
    if (char* data = block ? host::GetMemoryBlockData(block) : nullptr)
        std::copy_n(m_bytes.get(), m_size, data);
    return block;
}

} // namespace plugin
