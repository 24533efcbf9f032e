/*
 * Loads the plug-in for the tests and turns its results into plain values, freeing them.
 */
#include "plugin/Loaded.h"

#include "platform/UtilityPlugin.h"

namespace test {

const Plugin& loadedPlugin()
{
    // Loaded at the first call and then shared; a failure ends the program, since callers receive
    // a reference.
    static const Result<Plugin> plugin = Plugin::load(platform::utilityPluginPath());
    if (!plugin)
        qFatal("%s", qUtf8Printable(plugin.reason()));
    return *plugin;
}

QByteArray taken(NivString* string)
{
    return string ? HostString::adopt(string)->content() : kNil;
}

QByteArray taken(NivMemoryBlock* block)
{
    return block ? std::unique_ptr<NivMemoryBlock>(block)->bytes : kNil;
}

quint32 encodingOf(NivString* string)
{
    return string ? HostString::adopt(string)->encoding() : 0;
}

} // namespace test
