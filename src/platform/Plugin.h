#pragma once

#include "platform/Result.h"
#include "plugin/HostInterface.h"

#include <QHash>

/// A loaded plug-in, with the methods that it registered. The library stays loaded until the program ends.
class Plugin {
public:
    /// Loads a library through `platform::loadSharedLibrary` and calls its entry point; a file that it refuses is never
    /// loaded, and its reason is the failure's. Only for the main thread.
    static Result<Plugin> load(const QString& path);

    /// The global method with exactly that declaration, or null. `Signature` is the type that follows from it.
    template <typename Signature>
    Signature* globalMethod(const QByteArray& declaration) const
    {
        return extensionMethod<Signature>({}, declaration);
    }

    /// The same for a method added to "MemoryBlock" or "FolderItem".
    template <typename Signature>
    Signature* extensionMethod(const QByteArray& className, const QByteArray& declaration) const
    {
        return reinterpret_cast<Signature*>(m_methods.value({className, declaration}));
    }

    /// By class name, which is empty for a global method, and declaration.
    using Methods = QHash<std::pair<QByteArray, QByteArray>, NivFunction>;

private:
    Methods m_methods;
};
