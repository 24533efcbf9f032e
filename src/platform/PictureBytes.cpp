#include "platform/PictureBytes.h"

#include "platform/Files.h"

#include <QtEndian>

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

/// Enough for the signature of every type.
constexpr qint64 kSignatureBytes = 8;

/// Steps through the structure of a file, reading as far as it steps.
class Walk {
public:
    explicit Walk(ReadableFile& file)
        : m_file(file)
    {}

    /// Whether the file holds `end` bytes. False, too, once reading has failed.
    bool holds(qint64 end)
    {
        if (m_file.bytes().size() < end && !m_failure) {
            if (Result<> read = m_file.readTo(end); !read)
                m_failure = read.failure();
        }
        return m_file.bytes().size() >= end;
    }

    quint8 byte(qint64 at) const { return quint8(m_file.bytes()[at]); }
    quint16 big16(qint64 at) const { return qFromBigEndian<quint16>(m_file.bytes().constData() + at); }
    quint32 big32(qint64 at) const { return qFromBigEndian<quint32>(m_file.bytes().constData() + at); }
    QByteArrayView view(qint64 at, qint64 length) const { return QByteArrayView(m_file.bytes()).sliced(at, length); }

    /// Where the next byte of that value lies from `from` on, in what has been read; else the end of that.
    qint64 next(quint8 value, qint64 from) const
    {
        const qint64 found = m_file.bytes().indexOf(char(value), from);
        return found < 0 ? std::max(from, qint64(m_file.bytes().size())) : found;
    }

    const std::optional<Failure>& failure() const { return m_failure; }

private:
    ReadableFile& m_file;
    std::optional<Failure> m_failure;
};

void walkPng(Walk& walk)
{
    // Chunks of a length, a name of four letters, the data and a check sum, up to IEND.
    for (qint64 at = 8; walk.holds(at + 8);) {
        const quint32 length = walk.big32(at);
        const QByteArrayView name = walk.view(at + 4, 4);
        if (length > 0x7FFFFFFF || !std::ranges::all_of(name, [](char c) { return std::isalpha(quint8(c)) != 0; }))
            return;
        at += 12 + qint64{length};
        if (name == "IEND")
            return;
    }
}

/// The bytes of a colour table that the flags of a descriptor announce.
qint64 colourTable(quint8 flags)
{
    return (flags & 0x80) != 0 ? qint64{3} << ((flags & 7) + 1) : 0;
}

/// Past the data blocks at `at`, up to the empty one; false where the file ends first.
bool skipBlocks(Walk& walk, qint64& at)
{
    while (walk.holds(at + 1)) {
        const quint8 length = walk.byte(at);
        at += 1 + length;
        if (length == 0)
            return true;
    }
    return false;
}

void walkGif(Walk& walk)
{
    constexpr quint8 kExtension = 0x21, kImage = 0x2C;
    if (!walk.holds(13))
        return;
    qint64 at = 13 + colourTable(walk.byte(10));
    while (walk.holds(at + 1)) {
        const quint8 kind = walk.byte(at);
        if (kind == kExtension) {
            at += 2;
        } else if (kind == kImage && walk.holds(at + 10)) {
            at += 10 + colourTable(walk.byte(at + 9)) + 1; // The descriptor, its colours, the code size.
        } else {
            return; // The trailer, or the end of what can be read.
        }
        if (!skipBlocks(walk, at))
            return;
    }
}

bool isRestart(quint8 marker)
{
    return marker >= 0xD0 && marker <= 0xD7;
}

void walkJpeg(Walk& walk)
{
    constexpr quint8 kEnd = 0xD9, kScan = 0xDA, kTemporary = 0x01;
    for (qint64 at = 2; walk.holds(at + 2) && walk.byte(at) == 0xFF;) {
        const quint8 marker = walk.byte(at + 1);
        if (marker == 0xFF) { // A fill byte.
            ++at;
            continue;
        }
        if (marker == kEnd)
            return;
        if (marker == kTemporary || isRestart(marker)) {
            at += 2;
            continue;
        }
        if (!walk.holds(at + 4))
            return;
        at += 2 + walk.big16(at + 2);
        // The coded data of a scan runs to the next marker that is neither a stuffed byte nor a restart.
        while (marker == kScan && walk.holds(at + 2)
               && (walk.byte(at) != 0xFF || walk.byte(at + 1) == 0 || isRestart(walk.byte(at + 1))))
            at = walk.next(0xFF, at + 1);
    }
}

} // namespace

Result<PictureBytes> readPictureBytes(const QString& path)
{
    Result<ReadableFile> file = ReadableFile::open(path);
    if (!file)
        return file.failure();
    Walk walk(*file);
    walk.holds(kSignatureBytes);
    const std::optional<PictureType> type = pictureTypeOfContent(file->bytes());
    switch (type.value_or(PictureType::Tiff)) {
    case PictureType::Png:
        walkPng(walk);
        break;
    case PictureType::Gif:
        walkGif(walk);
        break;
    case PictureType::Jpeg:
        walkJpeg(walk);
        break;
    default:
        if (type)
            walk.holds(kLargestFile + 1);
    }
    if (walk.failure())
        return *walk.failure();
    return PictureBytes{type, file->bytes()};
}

} // namespace platform
