/*
 * Gives the frames their colour tables on construction; Write encodes them all in memory first, so
 * a failed encoding leaves the target file untouched.
 */
#include "export/NivSaveAsGIFAnimetedClass.h"

#include "platform/Files.h"
#include "platform/GifWriter.h"
#include "platform/Palette.h"

NivSaveAsGIFAnimetedClass::NivSaveAsGIFAnimetedClass(QString file, const QList<QImage>& frames, int delay)
    : mFile(std::move(file))
    , mDelay(delay)
{
    for (const QImage& frame : frames)
        mPic << platform::withPalette(frame);
}

Result<> NivSaveAsGIFAnimetedClass::Write() const
{
    const Result<QByteArray> gif = platform::encodeAnimatedGif(mPic, static_cast<quint16>(mDelay));
    return gif ? platform::writeFile(mFile, *gif) : gif.failure();
}
