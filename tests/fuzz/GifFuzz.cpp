#include "fuzz/Fuzz.h"
#include "reader/document/NivGIFUtil.h"

void fuzz(QByteArrayView input)
{
    reader::NivGIFUtil::Animation animation(input.toByteArray());
    const QImage first = animation.nextPicture();
    for (QImage picture = first; !picture.isNull(); picture = animation.nextPicture()) {
        if (picture.size() != first.size())
            qFatal("a frame changed the size of the animation");
    }
    if (!animation.nextPicture().isNull())
        qFatal("a frame came after the end");
}
