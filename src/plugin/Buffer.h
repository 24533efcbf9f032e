#pragma once

#include "plugin/HostInterface.h"

#include <cstdlib>
#include <limits>
#include <memory>

namespace plugin {

/// The largest byte count of a string or a memory block.
inline constexpr int64_t kLongestResult = std::numeric_limits<int32_t>::max();

/// The area in which a result is put together. A failure is a buffer that does not exist, and becomes nil.
class Buffer {
public:
    Buffer() = default;

    /// `size` zero bytes. The buffer does not exist if the size is out of range or the memory cannot be had.
    explicit Buffer(int64_t size);

    explicit operator bool() const { return m_bytes != nullptr; }
    char* begin() { return m_bytes.get(); }
    char* end() { return m_bytes.get() + m_size; }

    /// Keeps only the first `size` bytes.
    void truncate(int32_t size) { m_size = size; }

    NivString* toString() const;
    NivString* toAsciiString() const;
    NivMemoryBlock* toMemoryBlock() const;

private:
    struct Free {
        void operator()(char* bytes) const { std::free(bytes); }
    };

    std::unique_ptr<char, Free> m_bytes;
    int32_t m_size = 0;
};

} // namespace plugin
