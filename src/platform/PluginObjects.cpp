/*
 * Implements the operations through which a plug-in creates, reads and converts the host's
 * strings, memory blocks, arrays, folder items and pictures. `objectOperation` finds them by name
 * for the lookup that a plug-in is given. Objects cross the border as plain pointers: the creating
 * operations hand out new ones, while others return pointers into an object that exists already. A
 * nil string is read as an empty one without an encoding, through `hostString`.
 */
#include "platform/PluginObjects.h"

#include "platform/Encoding.h"
#include "platform/Picture.h"

#include <QFontDatabase>
#include <QHash>

#include <algorithm>

namespace platform {
namespace {

constexpr quint32 kRomanScript = 0;
constexpr quint32 kJapaneseScript = 1;

const HostString& hostString(const NivString* string)
{
    static const HostString nil("");
    return string ? *static_cast<const HostString*>(string) : nil;
}

NivString* buildString(const char* bytes, int32_t length)
{
    // Nil stands for the empty string, so a length of 0 or less allocates nothing. A new string
    // has `kNoEncoding` until `setStringEncoding` changes it.
    return length > 0 ? new HostString(QByteArrayView(bytes, length)) : nullptr;
}

uint32_t stringEncoding(const NivString* string)
{
    return hostString(string).encoding();
}

void setStringEncoding(NivString* string, uint32_t encoding)
{
    if (string)
        static_cast<HostString*>(string)->setEncoding(encoding);
}

// Several numbers share one codec; a number that is not listed gives nothing, which makes
// `convertString` return nil.
std::optional<TextEncoding> textEncoding(quint32 number)
{
    switch (number) {
    case NivEncodingAscii:
    case NivEncodingUtf8:
        return TextEncoding::Utf8;
    case kJapaneseScript:
    case 0x0420: // code page 932
    case 0x0A01:
        return TextEncoding::ShiftJis;
    case 0x0820:
        return TextEncoding::Iso2022Jp;
    case 0x0920:
        return TextEncoding::EucJp;
    default:
        return std::nullopt;
    }
}

NivString* convertString(const NivString* string, uint32_t encoding)
{
    const std::optional<TextEncoding> from = textEncoding(stringEncoding(string));
    const std::optional<TextEncoding> to = textEncoding(encoding);
    if (!from || !to)
        return nullptr;
    QString text = decodeText(hostString(string).content(), *from);
    // Replaces each UTF-16 unit beyond ASCII, so "aé" becomes "a?" and a character made of a
    // surrogate pair becomes two question marks.
    if (encoding == NivEncodingAscii)
        std::ranges::replace_if(
            text, [](QChar character) { return character.unicode() > 0x7F; }, QChar(u'?'));
    // Keeps the number that was asked for: 0x0420 and 0x0A01 give the same bytes but strings
    // marked differently.
    return new HostString(encodeText(text, *to), encoding);
}

uint32_t fontEncoding(const char* fontName)
{
    const bool japanese = QFontDatabase::writingSystems(QString::fromUtf8(fontName)).contains(QFontDatabase::Japanese);
    return japanese ? kJapaneseScript : kRomanScript;
}

bool fileSpec(const NivFolderItem* item, NivFileSpec* location)
{
    const QByteArray& path = item->path.content();
    // A path of n bytes needs n + 1 for the closing zero, so one that just fills the array is
    // refused, and `location` is left as it was.
    if (path.size() >= std::ssize(location->path))
        return false;
    *std::ranges::copy(path, location->path).out = '\0';
    return true;
}

const NivString* itemPath(const NivFolderItem* item)
{
    // Points into the item, so it is valid only as long as the item is.
    return &item->path;
}

NivMemoryBlock* newMemoryBlock(int32_t size)
{
    return size >= 0 ? new NivMemoryBlock{QByteArray(size, 0)} : nullptr;
}

char* memoryBlockData(NivMemoryBlock* block)
{
    // `data()` detaches the bytes from other copies, so writing through the pointer changes this
    // block alone.
    return block->bytes.data();
}

int32_t memoryBlockSize(const NivMemoryBlock* block)
{
    return block->bytes.size();
}

int32_t arrayUpperBound(const NivIntegerArray* array)
{
    // The last index, hence -1 for an empty array.
    return array->elements.size() - 1;
}

int32_t arrayElement(const NivIntegerArray* array, int32_t index)
{
    // `value` gives 0 for an index outside the array.
    return array->elements.value(index);
}

NivPicture* buildPicture(int32_t width, int32_t height, int32_t pixelType, const char* pixels, int32_t rowBytes)
{
    struct Layout {
        int size, red, green, blue;
    };
    // Bytes a pixel, then the offsets of red, green and blue within it. The rows follow the pixel
    // types from `NivPixelRgb` to `NivPixelBgrx`, which the range check below relies on.
    constexpr Layout kLayouts[] = {{3, 0, 1, 2}, {3, 2, 1, 0}, {4, 1, 2, 3}, {4, 2, 1, 0}};

    QImage image = newPicture({width, height});
    if (image.isNull() || pixelType < NivPixelRgb || pixelType > NivPixelBgrx)
        return nullptr;
    const Layout layout = kLayouts[pixelType - NivPixelRgb];
    for (int y = 0; y < height; ++y) {
        // `rowBytes` may exceed the pixels' own bytes, for padded rows. The offset is computed in
        // `qsizetype`, as it can outgrow 32 bits.
        const char* pixel = pixels + qsizetype{y} * rowBytes;
        QRgb* row = pixelRow(image, y);
        // `qRgb` keeps the low 8 bits of each value, so a negative `char` such as -1 still counts
        // as 255. The fourth byte of the wider layouts is not read, and the pixels become opaque.
        for (int x = 0; x < width; ++x, pixel += layout.size)
            row[x] = qRgb(pixel[layout.red], pixel[layout.green], pixel[layout.blue]);
    }
    return new NivPicture{image};
}

} // namespace

NivFunction objectOperation(QByteArrayView name)
{
    static const QHash<QByteArrayView, NivFunction> operations{
        NIV_HOST_OPERATION(BuildString, buildString),
        NIV_HOST_OPERATION(GetStringEncoding, stringEncoding),
        NIV_HOST_OPERATION(SetStringEncoding, setStringEncoding),
        NIV_HOST_OPERATION(ConvertString, convertString),
        NIV_HOST_OPERATION(GetFontEncoding, fontEncoding),
        NIV_HOST_OPERATION(GetFileSpec, fileSpec),
        NIV_HOST_OPERATION(GetItemPath, itemPath),
        NIV_HOST_OPERATION(NewMemoryBlock, newMemoryBlock),
        NIV_HOST_OPERATION(GetMemoryBlockData, memoryBlockData),
        NIV_HOST_OPERATION(GetMemoryBlockSize, memoryBlockSize),
        NIV_HOST_OPERATION(GetArrayUpperBound, arrayUpperBound),
        NIV_HOST_OPERATION(GetArrayElement, arrayElement),
        NIV_HOST_OPERATION(BuildPicture, buildPicture),
    };
    return operations.value(name);
}

} // namespace platform
