#include "fuzz/Fuzz.h"
#include "reader/settings/PreferClass.h"

using namespace reader;

/// The input is the content of the reader's settings file.
void fuzz(QByteArrayView input)
{
    const std::optional<PreferClass> settings = parsePreferences(input, {});
    if (settings && parsePreferences(serializePreferences(*settings), {}) != settings)
        qFatal("the settings do not come back as they were written");
}
