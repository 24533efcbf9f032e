/*
 * Checks that a palette position taken from the input respects the limits given to the parser and
 * survives being written and read.
 */
#include "fuzz/Fuzz.h"
#include "mobile/palette/PalettePosition.h"

void fuzz(QByteArrayView input)
{
    constexpr int kPages = 4;
    constexpr QSize kSmallest(300, 415);
    constexpr QSize kDesktop(1600, 1000);
    const std::optional<PalettePosition> parsed = parsePalettePosition(input, kPages, kSmallest, kDesktop);
    if (!parsed)
        return;
    // boundedTo takes the smaller width and height, so the sizes differ when either exceeds the
    // desktop.
    if (parsed->page < 0 || parsed->page >= kPages
        || parsed->geometry.size() != parsed->geometry.size().boundedTo(kDesktop)
        || parsed->geometry.width() < kSmallest.width() || parsed->geometry.height() < kSmallest.height())
        qFatal("a palette position that the palette cannot take was let through");
    if (parsePalettePosition(serializePalettePosition(*parsed), kPages, kSmallest, kDesktop) != parsed)
        qFatal("a palette position does not come back as it was written");
}
