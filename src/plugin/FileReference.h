#pragma once

#include "plugin/Buffer.h"

#include <cstdio>
#include <memory>

namespace plugin {

/// `count` units of `size` bytes each, the first at `start` and each `stride` bytes after the one before.
struct Units {
    int64_t start = 0;
    int64_t size = 0;
    int64_t stride = 0;
    int64_t count = 0;
};

/// The file of a folder item, open for reading. One that cannot be opened, or is no regular file, counts as empty.
class FileReference {
public:
    explicit FileReference(const NivFolderItem* item);

    int64_t size() const { return m_size; }

    /// The bytes from `offset`, cut at the end of the file. Fails if there are none.
    Buffer readRange(int64_t offset, int64_t length);

    /// The units back to back, with zeros for what lies past the end of the file. Fails if the file is empty or shorter
    /// than `offset`, the position from which `units.start` counts.
    Buffer readUnits(int64_t offset, const Units& units);

private:
    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    size_t readAt(int64_t position, char* bytes, int64_t count);

    std::unique_ptr<std::FILE, Close> m_file;
    int64_t m_size = 0;
};

} // namespace plugin
