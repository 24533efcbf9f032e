/*
 * Parses the input as a drawing, requires that saving and rereading it change nothing, then
 * composes and zooms it.
 */
#include "drawing/model/DrawingFormat.h"
#include "fuzz/Fuzz.h"

using namespace drawing;

void fuzz(QByteArrayView input)
{
    Result<Drawing> parsed = parseDrawing(input);
    if (!parsed)
        return;

    const QByteArray written = serializeDrawing(*parsed);
    const Result<Drawing> again = parseDrawing(written);
    if (!again || *again != *parsed || serializeDrawing(*again) != written)
        qFatal("a drawing does not survive being saved");

    // Text needs fonts, which an application without a display does not have.
    parsed->obj.removeIf([](const Katachi& shape) { return shape.is(ShapeKind::Text); });
    // The input decides the size, so it is capped to keep each run short and small.
    parsed->size = parsed->size.boundedTo({64, 64});
    parsed->output.zoomed(parsed->compose(parsed->Find(10, 10)));
}
