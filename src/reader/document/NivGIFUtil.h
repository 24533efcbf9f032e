#pragma once

#include "platform/GifReader.h"
#include "platform/Result.h"

/// The pictures of an animated GIF as it shows them: each frame drawn over those before it.
namespace reader::NivGIFUtil {

/// Steps through an animation. Every picture has the size and the transparency of the first frame, whose position
/// counts for nothing, and no frame is ever cleared away.
class Animation {
public:
    explicit Animation(QByteArray gif);

    /// Null after the last frame, and from the first damaged one.
    QImage nextPicture();

private:
    GifReader m_frames;
    QImage m_composite;
};

/// Whether an animation stays within the limits of its frames: their number, their pixels together as they are read,
/// and the pictures that are shown, each of which has the first frame's size: the number of frames, else why not.
/// Refused at once when there are too many frames, however many more follow.
Result<qint64> checkSize(const QByteArray& gif);

/// `picture`, transparent where `mask` is white. Without a mask it is opaque.
QImage Combine(const QImage& picture, const QImage& mask);

/// The picture after frame `n`, counted from 0; null if there is no such frame.
QImage GetPicture(const QByteArray& gif, int n);

} // namespace reader::NivGIFUtil
