/*
 * Calls three plug-in functions through pointers that are looked up at run time.
 * `loadUtilityPlugin` stores them in `current`, and the public wrappers reach them through
 * `bindings`, which loads the plug-in on first use if that has not been done. The wrappers lend
 * their bytes to the plug-in as strings, and the dump wrappers turn the string that comes back
 * into a QString.
 */
#include "platform/UtilityPlugin.h"

#include "platform/Bundle.h"
#include "platform/Literals.h"
#include "platform/Plugin.h"
#include "platform/PluginObjects.h"

namespace platform {
namespace {

using HexDump = NivString*(NivString*, int32_t, int32_t, NivString*, NivString*, NivString*, NivString*, NivString*,
                           NivString*);
using HexToU16 = int32_t(NivString*);

struct Bindings {
    HexDump* hexDumpOption = nullptr;
    HexDump* hexDump = nullptr;
    HexToU16* hexToU16 = nullptr;
};

std::optional<Bindings> current;

// The pointers are used after the local `plugin` is gone, so they rely on the library staying in
// memory.
Result<Bindings> loadAndBind(const QString& path)
{
    const Result<Plugin> plugin = Plugin::load(path);
    if (!plugin)
        return plugin.failure();

    QByteArray missing;
    // The field's own type supplies the signature. A missing function is noted and the binding
    // goes on, so that the failure lists them all.
    const auto bind = [&]<typename Signature>(Signature*& function, const QByteArray& declaration) {
        function = plugin->globalMethod<Signature>(declaration);
        if (!function)
            missing += '\n' + declaration;
    };
    // These parameters must agree in order and type with `HexDump`, String as NivString* and
    // Integer as int32_t, since the compiler cannot compare the two.
    const QByteArray dumpParameters =
        "(sourceData As String, hexBytes as Integer, lineLen as Integer, linestart as String, lineend as String, "
        "spacer as String, filler as String, showAddress As String, showAscii As String) as String"_ba;
    Bindings bound;
    bind(bound.hexDumpOption, "niv_HexDumpOption" + dumpParameters);
    bind(bound.hexDump, "niv_HexDump" + dumpParameters);
    bind(bound.hexToU16, "niv_HexToU16(sourceData As String) as Integer"_ba);
    if (!missing.isEmpty())
        return Failure{u"次の関数がありません。"_s + QString::fromLatin1(missing)};
    return bound;
}

const Bindings& bindings()
{
    if (!current) {
        if (const Result<> loaded = loadUtilityPlugin(); !loaded)
            qFatal("%s", qUtf8Printable(loaded.reason()));
    }
    return *current;
}

template <typename... Texts>
QString callDump(HexDump* dump, LentString sourceData, int hexBytes, int lineLen, Texts... texts)
{
    // The lent strings are temporaries that live until the call has returned. A nil result becomes
    // an empty text.
    const auto result = HostString::adopt(dump(sourceData, hexBytes, lineLen, LentString(texts)...));
    return result ? QString::fromLatin1(result->content()) : QString();
}

} // namespace

QString utilityPluginPath()
{
    return bundleFolder().filePath(u"Plugins/Nivaro Utilities KTRX.so"_s);
}

Result<> loadUtilityPlugin(const QString& path)
{
    const Result<Bindings> bound = loadAndBind(path);
    // Both places are filled in one call, so a "%2" within the path is not taken for a place.
    if (!bound)
        return Failure{u"プラグイン「%1」を読み込めません。\n%2"_s.arg(path, bound.reason())};
    // Reached only with all the functions bound, so a failed reload keeps the earlier ones.
    current = *bound;
    return {};
}

QString niv_HexDumpOption(QByteArrayView sourceData, int hexBytes, int lineLen, QByteArrayView linestart,
                          QByteArrayView lineend, QByteArrayView spacer, QByteArrayView filler,
                          QByteArrayView showAddress, QByteArrayView showAscii)
{
    return callDump(bindings().hexDumpOption, sourceData, hexBytes, lineLen, linestart, lineend, spacer, filler,
                    showAddress, showAscii);
}

QString niv_HexDump(QByteArrayView sourceData, int hexBytes, int lineLen, QByteArrayView linestart,
                    QByteArrayView lineend, QByteArrayView spacer, QByteArrayView filler, QByteArrayView showAddress,
                    QByteArrayView showAscii)
{
    return callDump(bindings().hexDump, sourceData, hexBytes, lineLen, linestart, lineend, spacer, filler, showAddress,
                    showAscii);
}

quint16 niv_HexToU16(QByteArrayView sourceData)
{
    return bindings().hexToU16(LentString(sourceData));
}

} // namespace platform
