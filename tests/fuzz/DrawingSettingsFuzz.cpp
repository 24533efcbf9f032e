#include "drawing/model/DrawPrefClass.h"
#include "fuzz/Fuzz.h"

#include <cmath>

using namespace drawing;

void fuzz(QByteArrayView input)
{
    const std::optional<DrawPrefClass> parsed = parseDrawPref(input);
    if (!parsed)
        return;
    const QByteArray written = serializeDrawPref(*parsed);
    const std::optional<DrawPrefClass> again = parseDrawPref(written);
    // A zoom that is not a number is never equal to itself, but must still be written back bit for bit.
    if (!again || serializeDrawPref(*again) != written || (*again != *parsed && !std::isnan(parsed->mPrevZoom)))
        qFatal("the drawing settings do not come back as they were written");
}
