#pragma once

#include "platform/PictureCodec.h"

#include <QImage>
#include <QStringList>

class QMimeData;

namespace reader {

/// The formats that a paste reads, best first: pictures, then the addresses of files.
QStringList pastedFormats();

/// Whether a clipboard that offers `formats` holds something that a paste reads.
bool offersPaste(const QStringList& formats);

/// Whether pasted data offers a picture, be it usable or not.
bool offersPicture(const QMimeData& data);

/// A picture that comes from no file, as it is taken on the event thread: the bytes of a pasted one with their type,
/// or pixels, which a capture, a drop or the paste of a picture that this program copied gives.
struct LoosePicture {
    QByteArray bytes;
    std::optional<PictureType> type;
    QImage pixels;
};

/// What pasted data offers of a picture, without decoding it: of the types that the data offers, the first that keeps
/// every pixel, else the image data.
LoosePicture pastedPicture(const QMimeData& data);

/// The picture, or why it cannot be used: its bytes are damaged, hold too many pixels or are of a type that is not
/// read, or `watch` stopped their decoding. Bytes are read only as their type.
Result<QImage> decoded(const LoosePicture& picture, const platform::DecodeWatch& watch = {});

} // namespace reader
