#pragma once

#include "plugin/HostInterface.h"

#include <optional>
#include <string_view>

namespace plugin {

/// Both are set once, at load. The version is 0 if the host cannot tell it.
inline NivResolver gResolver = nullptr;
inline double gRbVer = 0;

/// Version 5 or later: a host whose strings have encodings.
inline bool hostIsVersion5()
{
    return gRbVer >= 5.0;
}

template <typename Signature>
class HostOperation;

/// An operation that is looked up at its first use. Where the host lacks it, a call gives nil, 0 or false.
template <typename Return, typename... Arguments>
class HostOperation<Return(Arguments...)> {
public:
    constexpr explicit HostOperation(const char* name)
        : m_name(name)
    {}

    bool exists()
    {
        if (!m_function)
            m_function = reinterpret_cast<Function>(gResolver(m_name));
        return *m_function != nullptr;
    }

    Return operator()(Arguments... arguments) { return exists() ? (*m_function)(arguments...) : Return(); }

private:
    using Function = Return (*)(Arguments...);

    const char* m_name;
    std::optional<Function> m_function;
};

namespace host {

// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a name.
#define HOST_OPERATION(name) inline constinit HostOperation<Niv##name> name(#name)
HOST_OPERATION(RegisterInterfaceVersion);
HOST_OPERATION(GetHostVersion);
HOST_OPERATION(RegisterGlobalMethod);
HOST_OPERATION(RegisterClassExtension);
HOST_OPERATION(BuildString);
HOST_OPERATION(GetStringEncoding);
HOST_OPERATION(SetStringEncoding);
HOST_OPERATION(ConvertString);
HOST_OPERATION(GetFontEncoding);
HOST_OPERATION(GetFileSpec);
HOST_OPERATION(GetItemPath);
HOST_OPERATION(NewMemoryBlock);
HOST_OPERATION(GetMemoryBlockData);
HOST_OPERATION(GetMemoryBlockSize);
HOST_OPERATION(GetArrayUpperBound);
HOST_OPERATION(GetArrayElement);
HOST_OPERATION(BuildPicture);
#undef HOST_OPERATION

} // namespace host

/// The bytes of an object; none for nil.
std::string_view bytesOf(const NivString* string);
std::string_view bytesOf(NivMemoryBlock* block);

/// Gives a string that is not nil its encoding, on a host that has encodings, and hands it back.
NivString* marked(NivString* string, uint32_t encoding);

} // namespace plugin
