#pragma once

#include "platform/Result.h"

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

/// The picture in pasted data, or why it cannot be used: its bytes are damaged, hold too many pixels or are of a type
/// that is not read. Of the types that the data offers, the first that keeps every pixel is read, and only as that
/// type.
Result<QImage> pastedPicture(const QMimeData& data);

} // namespace reader
