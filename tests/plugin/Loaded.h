#pragma once

#include "platform/Plugin.h"
#include "platform/PluginObjects.h"
#include "support/Test.h"

// Calls into the bundle's plug-in, loaded by the programs' own host.
namespace test {

const Plugin& loadedPlugin();

template <typename Signature>
Signature* bound(const QByteArray& declaration, const QByteArray& className = {})
{
    Signature* function = loadedPlugin().extensionMethod<Signature>(className, declaration);
    if (!function)
        qFatal("not registered: %s", declaration.constData());
    return function;
}

inline const QByteArray kNil = "(nil)"_ba;

/// The bytes of a result, which is freed; `kNil` for nil.
QByteArray taken(NivString* string);
QByteArray taken(NivMemoryBlock* block);

/// The encoding of a result, which is freed.
quint32 encodingOf(NivString* string);

} // namespace test
