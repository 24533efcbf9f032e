#include "platform/Plugin.h"

#include "platform/Literals.h"
#include "platform/PluginObjects.h"

#include <QFile>
#include <QLibrary>
#include <QScopedValueRollback>

#include <elf.h>

#include <cstring>
#include <span>

namespace {

constexpr double kHostVersion = 6.0;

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
    if (registration)
        registration->methods.insert({className, method.declaration}, method.function);
}

void registerGlobalMethod(const NivMethod* method)
{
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
    return operations.value(name, platform::objectOperation(name));
}

bool holds(qint64 size, quint64 offset, quint64 length)
{
    return offset <= quint64(size) && length <= quint64(size) - offset;
}

/// Whether every part of a shared library that the loader maps lies within its file. The loader maps what is not
/// there all the same, and the program dies of the first access to it, with no word of why.
bool isWhole(QFile& file)
{
    const qint64 size = file.size();
    const uchar* bytes = file.map(0, size);
    Elf64_Ehdr header{};
    if (!bytes || size < qint64(sizeof header))
        return false;
    std::memcpy(&header, bytes, sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64
        || header.e_phentsize != sizeof(Elf64_Phdr)
        || !holds(size, header.e_phoff, quint64(header.e_phnum) * sizeof(Elf64_Phdr))
        || !holds(size, header.e_shoff, quint64(header.e_shnum) * header.e_shentsize))
        return false;
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        std::memcpy(&segment, bytes + header.e_phoff + i * sizeof segment, sizeof segment);
        if (segment.p_type == PT_LOAD && !holds(size, segment.p_offset, segment.p_filesz))
            return false;
    }
    return true;
}

} // namespace

Result<Plugin> Plugin::load(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return Failure{u"ファイルが見つかりません。"_s};
    if (!file.open(QIODevice::ReadOnly) || !isWhole(file))
        return Failure{u"ファイルが壊れています。"_s};
    file.close();
    QLibrary library(path);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    auto* const entryPoint = reinterpret_cast<NivEntryPoint*>(library.resolve("NivPluginMain"));
    if (!entryPoint)
        return Failure{library.errorString()};

    Registration registered;
    const QScopedValueRollback running(registration, &registered);
    entryPoint(resolve);
    if (registered.interfaceVersion != NIV_INTERFACE_VERSION)
        return Failure{u"このプログラム用のプラグインではありません。"_s};

    Plugin plugin;
    plugin.m_methods = registered.methods;
    return plugin;
}
