#include "fuzz/Fuzz.h"
#include "platform/Psd.h"

/// Whatever is read must come through writing and reading again unchanged.
void fuzz(QByteArrayView input)
{
    const Result<QImage> picture = platform::decodePsd(input);
    if (!picture)
        return;
    const Result<QByteArray> written = platform::encodePsd(*picture, input.size() % 2 == 0);
    if (!written || platform::decodePsd(*written).valueOr({}) != *picture)
        qFatal("a picture changed on its way through a PSD file");
}
