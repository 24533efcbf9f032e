/*
 * Opens a folder item's file, measures it once and copies parts of it into buffers. Both readers
 * check their arguments against that size and go through readAt, which seeks before each read, so
 * no call depends on where the last one stopped.
 */
#include "plugin/FileReference.h"

#include "plugin/Host.h"

#include <algorithm>
#include <filesystem>

namespace plugin {
namespace {

int64_t fgetsize(std::FILE* file)
{
    return file && std::fseek(file, 0, SEEK_END) == 0 ? std::max(std::ftell(file), 0L) : 0;
}

} // namespace

FileReference::FileReference(const NivFolderItem* item)
{
    NivFileSpec location{};
    std::error_code error;
    // The overload with `error` reports failure as false instead of throwing.
    if (item && host::GetFileSpec(item, &location) && std::filesystem::is_regular_file(location.path, error))
        m_file.reset(std::fopen(location.path, "rb"));
    m_size = fgetsize(m_file.get());
}

Buffer FileReference::readRange(int64_t offset, int64_t length)
{
    // With 100 bytes, offset 90 and length 20 become 10; an offset at or past the end leaves
    // nothing.
    length = std::min(length, m_size - offset);
    if (offset < 0 || length <= 0)
        return {};
    Buffer result(length);
    const size_t count = result ? readAt(offset, result.begin(), length) : 0;
    if (count == 0)
        return {};
    result.truncate(static_cast<int32_t>(count));
    return result;
}

Buffer FileReference::readUnits(int64_t offset, const Units& units)
{
    if (offset < 0 || offset > m_size || m_size == 0 || units.size <= 0 || units.count <= 0)
        return {};
    Buffer result(units.size * units.count);
    if (!result)
        return {};
    int64_t position = offset + units.start;
    for (char* unit = result.begin(); unit != result.end() && position < m_size; unit += units.size) {
        readAt(position, unit, units.size);
        position += units.stride;
    }
    // A short read at the end of the file is fine here, but a read error discards everything.
    return std::ferror(m_file.get()) ? Buffer() : std::move(result);
}

size_t FileReference::readAt(int64_t position, char* bytes, int64_t count)
{
    return std::fseek(m_file.get(), position, SEEK_SET) == 0 ? std::fread(bytes, 1, count, m_file.get()) : 0;
}

} // namespace plugin
