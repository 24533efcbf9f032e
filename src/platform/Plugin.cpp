/*
 * Loads a plug-in library and collects the methods that it registers. `Plugin::load` hands the
 * entry point `resolve`, through which the plug-in looks up host operations by name; those for
 * registering write into the `Registration` that `registration` points to for the length of that
 * call. Afterwards the interface version decides whether the collected methods become a `Plugin`
 * or are dropped.
 */
#include "platform/Plugin.h"

#include "platform/Literals.h"
#include "platform/PluginObjects.h"
#include "platform/SharedLibraryFile.h"

#include <QScopedValueRollback>

#include <span>

namespace {

constexpr double kHostVersion = 6.0;
constexpr const char* kEntryPoint = "NivPluginMain";

struct Registration {
    int32_t interfaceVersion = 0;
    Plugin::Methods methods;
};

/// Set while an entry point runs, since the operations that it calls carry no context.
Registration* registration = nullptr;

void registerInterfaceVersion(int32_t version)
{
    if (registration)
        registration->interfaceVersion = version;
}

double hostVersion()
{
    return kHostVersion;
}

void registerMethod(const char* className, const NivMethod& method)
{
    // The key is class name and declaration, as `Plugin::extensionMethod` looks it up. Registering
    // the same pair again replaces the earlier function.
    if (registration)
        registration->methods.insert({className, method.declaration}, method.function);
}

void registerGlobalMethod(const NivMethod* method)
{
    // The empty class name is what `Plugin::globalMethod` searches with.
    registerMethod("", *method);
}

void registerClassExtension(const NivClassExtension* extension)
{
    for (const NivMethod& method : std::span(static_cast<const NivMethod*>(extension->methods), extension->methodCount))
        registerMethod(extension->className, method);
}

NivFunction resolve(const char* name)
{
    static const QHash<QByteArrayView, NivFunction> operations{
        NIV_HOST_OPERATION(RegisterInterfaceVersion, registerInterfaceVersion),
        NIV_HOST_OPERATION(GetHostVersion, hostVersion),
        NIV_HOST_OPERATION(RegisterGlobalMethod, registerGlobalMethod),
        NIV_HOST_OPERATION(RegisterClassExtension, registerClassExtension),
    };
    // Names not in this table go to the operations on objects, which give null for a name that
    // they lack too.
    return operations.value(name, platform::objectOperation(name));
}

} // namespace

Result<Plugin> Plugin::load(const QString& path)
{
    const Result<void*> loaded = platform::loadSharedLibrary(path, kEntryPoint);
    if (!loaded)
        return loaded.failure();
    auto* const entryPoint = reinterpret_cast<NivEntryPoint*>(*loaded);

    Registration registered;
    // Puts the old pointer back on every way out, so that `registration` never outlives the local
    // `registered`.
    const QScopedValueRollback running(registration, &registered);
    entryPoint(resolve);
    if (registered.interfaceVersion != NIV_INTERFACE_VERSION)
        return Failure{u"このプログラム用のプラグインではありません。"_s};

    Plugin plugin;
    plugin.m_methods = registered.methods;
    return plugin;
}
