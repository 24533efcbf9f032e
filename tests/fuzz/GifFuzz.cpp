#include "fuzz/Fuzz.h"
#include "platform/Picture.h"
#include "reader/document/NivGIFUtil.h"

namespace {

/// The number of pictures that the animation shows; each must have the size of the first.
qint64 shownFrames(const QByteArray& gif)
{
    reader::NivGIFUtil::Animation animation(gif);
    const QImage first = animation.nextPicture();
    qint64 frames = 0;
    for (QImage picture = first; !picture.isNull(); picture = animation.nextPicture()) {
        if (picture.size() != first.size())
            qFatal("a frame changed the size of the animation");
        ++frames;
    }
    if (!animation.nextPicture().isNull())
        qFatal("a frame came after the end");
    return frames;
}

} // namespace

/// The frames that are counted before reading must bound those that are shown, and the limit must hold for both.
void fuzz(QByteArrayView input)
{
    const QByteArray gif = input.toByteArray();
    const GifOutline outline = outlineOfGif(gif, platform::kMostAnimationFrames);
    if (outline.frames > platform::kMostAnimationFrames + 1)
        qFatal("the frames were counted beyond the limit");
    const bool fits = bool(reader::NivGIFUtil::checkSize(gif));
    if (fits && outline.frames > platform::kMostAnimationFrames)
        qFatal("an animation of too many frames was taken");
    if (outline.frames <= platform::kMostAnimationFrames && shownFrames(gif) > outline.frames)
        qFatal("a frame was shown that was not counted");
}
