/*
 * Reads and writes whole files, ranges and regularly spaced units for a folder item. The readers
 * turn their arguments into a byte range or a Units pattern, let a short-lived FileReference fetch
 * it into a Buffer, and convert that to a string or memory block. Both TIFF readers first work out
 * where the sample lies in a pixel and then share readPlane. Writing goes past FileReference and
 * opens the item's path directly.
 */
#include "plugin/FileMethods.h"

#include "plugin/FileReference.h"
#include "plugin/Host.h"
#include "plugin/Integers.h"

#include <algorithm>
#include <string>

namespace plugin {
namespace {

constexpr int32_t kToTheEnd = -1;
constexpr int32_t kPlanar = 2;

// Without a length it asks for the full file size even if `offset` is not 0, and relies on
// FileReference to cut. With 100 bytes and offset 30 it asks for 100 and gets 70.
Buffer readRange(const NivFolderItem* item, int32_t offset, int32_t length)
{
    FileReference file(item);
    return file.readRange(offset, length < 0 ? file.size() : length);
}

// `stepUnit` counts units, not bytes: 2 bytes per unit and a step of 3 give a stride of 6.
// `bytePerUnit` is 64 bits wide so that this product cannot overflow.
Buffer readStrided(const NivFolderItem* item, int32_t offset, int64_t bytePerUnit, int32_t stepUnit, int32_t count)
{
    if (stepUnit <= 0)
        return {};
    return FileReference(item).readUnits(offset,
                                         {.size = bytePerUnit, .stride = bytePerUnit * stepUnit, .count = count});
}

/// Where one sample lies within a pixel, in bytes.
struct Sample {
    // The sizes of all samples before this one, added up.
    int64_t start = 0;
    int64_t size = 0;
    int64_t pixelSize = 0;
};

NivString* readPlane(const NivFolderItem* item, double offset, const Sample& sample, int32_t plannarConfig,
                     double widthHeight)
{
    const int64_t pixels = clampedToUInt32(widthHeight);
    // Written as a negation so that NaN is refused as well; `offset < 0` would let it through.
    if (!(offset >= 0) || pixels * sample.size > kLongestResult)
        return nullptr;

    Units units{.start = sample.start, .size = sample.size, .stride = sample.pixelSize, .count = pixels};
    // The planes before this one take `start` bytes for each pixel. With 2-byte samples, target 2
    // and 100 pixels, `start` is 4, so the plane begins at 400 and is read as one unit of 200
    // bytes. Halving INT64_MAX leaves room for the offset that readUnits adds, and the maximum
    // with 1 avoids dividing by zero pixels.
    if (plannarConfig == kPlanar) {
        // A plane further out than this lies past the end of any file, and the product would overflow.
        const int64_t furthest = INT64_MAX / 2 / std::max<int64_t>(pixels, 1);
        units = {.start = std::min(sample.start, furthest) * pixels, .size = sample.size * pixels, .count = 1};
    }
    return FileReference(item).readUnits(clampedToUInt32(offset), units).toAsciiString();
}

bool write(const NivFolderItem* item, std::string_view bytes)
{
    // The copy supplies the terminating zero that fopen needs. A nil item gives an empty path,
    // which fails to open.
    const std::string path(item ? bytesOf(host::GetItemPath(item)) : std::string_view());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = !bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that the file is closed even after a failed write. Its result counts
    // because buffered bytes may reach the disk only now.
    return std::fclose(file) == 0 && written;
}

} // namespace

NivString* Nivaro_FolderItem_ReadAsString1(NivFolderItem* item)
{
    return Nivaro_FolderItem_ReadAsString2(item, 0, kToTheEnd);
}

NivString* Nivaro_FolderItem_ReadAsString2(NivFolderItem* item, int32_t offset, int32_t length)
{
    // Only strings treat 0 this way. The memory block reader passes 0 on, and
    // FileReference::readRange then returns nothing.
    return readRange(item, offset, length == 0 ? kToTheEnd : length).toString();
}

NivMemoryBlock* Nivaro_FolderItem_ReadAsMemoryBlock1(NivFolderItem* item)
{
    return Nivaro_FolderItem_ReadAsMemoryBlock2(item, 0, kToTheEnd);
}

NivMemoryBlock* Nivaro_FolderItem_ReadAsMemoryBlock2(NivFolderItem* item, int32_t offset, int32_t length)
{
    return readRange(item, offset, length).toMemoryBlock();
}

NivString* Nivaro_FolderItem_ReadAsString1e(NivFolderItem* item, int32_t encodeNum)
{
    return marked(Nivaro_FolderItem_ReadAsString1(item), encodeNum);
}

NivString* Nivaro_FolderItem_ReadAsString2e(NivFolderItem* item, int32_t offset, int32_t length, int32_t encodeNum)
{
    return marked(Nivaro_FolderItem_ReadAsString2(item, offset, length), encodeNum);
}

NivString* Nivaro_FolderItem_ReadAsString3(NivFolderItem* item, int32_t offset, int32_t bytePerUnit, int32_t stepUnit,
                                           int32_t totalCount)
{
    return readStrided(item, offset, bytePerUnit, stepUnit, totalCount).toAsciiString();
}

NivMemoryBlock* Nivaro_FolderItem_ReadAsMemoryBlock3(NivFolderItem* item, int32_t offset, int32_t bytePerUnit,
                                                     int32_t stepUnit, int32_t totalCount)
{
    return readStrided(item, offset, bytePerUnit, stepUnit, totalCount).toMemoryBlock();
}

NivString* Nivaro_FolderItem_ReadAsString3tiff(NivFolderItem* item, double offset, int32_t targetSample,
                                               int32_t samplePerPixel, int32_t bytePerSample, int32_t plannarConfig,
                                               double widthHeight)
{
    // Widened before the products below, which could exceed 32 bits.
    const int64_t size = bytePerSample;
    if (targetSample < 0 || samplePerPixel <= 0 || size <= 0)
        return nullptr;
    return readPlane(item, offset, {targetSample * size, size, samplePerPixel * size}, plannarConfig, widthHeight);
}

NivString* Nivaro_FolderItem_ReadAsString3tiff1(NivFolderItem* item, double offset, int32_t targetSample,
                                                NivIntegerArray* bytePerSample, int32_t plannarConfig,
                                                double widthHeight)
{
    // Without an array the bound is -1, so the next test refuses every target.
    const int32_t last = bytePerSample ? host::GetArrayUpperBound(bytePerSample) : -1;
    if (targetSample < 0 || targetSample > last)
        return nullptr;

    Sample sample;
    // One pass gathers all three values. Sizes 1, 2, 4 with target 1 give a pixel size of 7, a
    // start of 1 and a size of 2.
    for (int32_t index = last; index >= 0; --index) {
        const int32_t size = host::GetArrayElement(bytePerSample, index);
        if (size < 0)
            return nullptr;
        sample.pixelSize += size;
        if (index < targetSample)
            sample.start += size;
        else if (index == targetSample)
            sample.size = size;
    }
    return readPlane(item, offset, sample, plannarConfig, widthHeight);
}

bool Nivaro_FolderItem_WriteAsBinaryFile1(NivFolderItem* item, NivString* d)
{
    // Tested before the file is opened, since opening for writing already empties it. An empty
    // string thus leaves the file alone.
    return !bytesOf(d).empty() && write(item, bytesOf(d));
}

bool Nivaro_FolderItem_WriteAsBinaryFile2(NivFolderItem* item, NivMemoryBlock* d)
{
    return d && write(item, bytesOf(d));
}

} // namespace plugin
