/*
 * Loads the plug-in into a substitute host and checks what it registers for different host
 * versions and with operations missing. The plug-in's entry point receives a resolver, asks it for
 * operations by name and registers its methods through them, while the host records names,
 * functions and look-ups. Tests then read these records or call the functions. Other tests cover
 * the exported symbols and the programs' own loader with usable and unusable files.
 */
#include "platform/UtilityPlugin.h"
#include "plugin/Loaded.h"
#include "support/Scratch.h"

#include <QLibrary>
#include <QProcess>

#include <span>

using namespace test;
using testing::HasSubstr;

namespace {

/// A host of any version, which may lack operations, with a fresh copy of the plug-in loaded into it.
class OtherHost {
public:
    explicit OtherHost(double version, const QByteArrayList& lacking = {})
        : m_version(version)
        , m_lacking(lacking)
    {
        // Must be set before the entry point runs, because the callbacks are static and find their
        // host through it. It stays set for operations that the plug-in looks up later, so the
        // newest host must outlive calls into its plug-in.
        current = this;
        // The dynamic loader would return the library already in memory for the same file; a
        // separate copy starts with its own static state.
        QLibrary library(m_folder.write(u"copy.so"_s, contentOf(platform::utilityPluginPath())));
        // m_functions keeps pointers into the library after this constructor, so its code must
        // stay loaded.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        // The registrations take place during this call, so the lists are filled when the
        // constructor ends.
        reinterpret_cast<NivEntryPoint*>(library.resolve("NivPluginMain"))(resolve);
    }

    // The text must equal the registered declaration exactly, otherwise the result is null.
    // Signature is not checked against it.
    template <typename Signature>
    Signature* function(const QByteArray& declaration) const
    {
        return reinterpret_cast<Signature*>(m_functions.value(declaration));
    }

    int interfaceVersion = 0;
    QByteArrayList globals;
    QByteArrayList extensions; ///< "Class.declaration"
    QByteArrayList lookUps;

private:
    // Method must be the structure the plug-in used for this host version: its size sets the
    // distance between entries, so the wrong one would misread the array.
    template <typename Method>
    void addExtension(const NivClassExtension& extension)
    {
        EXPECT_EQ(extension.version, 9);
        for (const Method& method : std::span(static_cast<const Method*>(extension.methods), extension.methodCount)) {
            extensions << extension.className + "."_ba + method.declaration;
            m_functions.insert(method.declaration, method.function);
        }
    }

    static void registerInterfaceVersion(int32_t version) { current->interfaceVersion = version; }
    static double hostVersion() { return current->m_version; }

    static void registerGlobalMethod(const NivMethod* method)
    {
        current->globals << method->declaration;
        current->m_functions.insert(method->declaration, method->function);
    }

    static void registerClassExtension(const NivClassExtension* extension)
    {
        // Hosts before 5.9 receive the methods in the older structure.
        if (current->m_version < 5.9)
            current->addExtension<NivOldMethod>(*extension);
        else
            current->addExtension<NivMethod>(*extension);
    }

    static NivFunction resolve(const char* name)
    {
        const QHash<QByteArrayView, NivFunction> own{
            NIV_HOST_OPERATION(RegisterInterfaceVersion, registerInterfaceVersion),
            NIV_HOST_OPERATION(GetHostVersion, hostVersion),
            NIV_HOST_OPERATION(RegisterGlobalMethod, registerGlobalMethod),
            NIV_HOST_OPERATION(RegisterClassExtension, registerClassExtension),
        };
        // Noted before the answer, so look-ups of missing operations count too.
        current->lookUps << name;
        // The list of missing operations comes first; otherwise the host's four functions are
        // preferred, and other names go to the shared object operations.
        return current->m_lacking.contains(name) ? nullptr : own.value(name, platform::objectOperation(name));
    }

    static inline OtherHost* current = nullptr;
    ScratchFolder m_folder;
    double m_version;
    QByteArrayList m_lacking;
    QHash<QByteArray, NivFunction> m_functions;
};

const QByteArray kHexAsU8 = "niv_HexAsU8(sourceData As Double) as String"_ba;

} // namespace

TEST(Loading, WhatIsRegisteredAndInWhichFormFollowsTheHostVersion)
{
    // Version 5.0 adds nine global methods, while the extensions stay the same. 5.8 and 5.9 lie on
    // either side of the change in method structure.
    for (const auto& [version, globals] : {std::pair(4.9, 35), {5.0, 44}, {5.8, 44}, {5.9, 44}}) {
        SCOPED_TRACE(version);
        const OtherHost host(version);
        EXPECT_EQ(host.interfaceVersion, 9);
        ASSERT_EQ(host.globals.size(), globals);
        // The last of the 35 methods for old hosts keeps its place, so the additional ones follow
        // it.
        EXPECT_EQ(host.globals[34],
                  "niv_SwapByteMemoryBlock(sourceData As MemoryBlock, sampling As Integer) as MemoryBlock"_ba);
        ASSERT_EQ(host.extensions.size(), 14);
        EXPECT_EQ(host.extensions.first(), "MemoryBlock.nivFloat(offset As Integer) As Double"_ba);
        EXPECT_EQ(host.extensions.last(), "FolderItem.nivWriteMemoryBlock(d As MemoryBlock) As Boolean"_ba);
    }
}

TEST(Loading, ResultsHaveNoEncodingBeforeVersionFive)
{
    const ScratchFolder folder;
    NivFolderItem item(folder.write(u"file"_s, "abc"_ba));
    const OtherHost host(4.9);
    EXPECT_EQ(encodingOf(host.function<NivString*(double)>(kHexAsU8)(1)), HostString::kNoEncoding);
    const auto read =
        host.function<NivString*(NivFolderItem*, int32_t)>("nivReadAsString(EncodeNum As Integer) As String"_ba);
    // Even an encoding the caller asks for is left out on such a host.
    EXPECT_EQ(encodingOf(read(&item, 0x0600)), HostString::kNoEncoding);
}

TEST(Loading, AMissingOperationGivesItsNeutralResultAndIsAskedForOnce)
{
    // With GetHostVersion missing the plug-in acts as on a host before 5.0, hence 35 methods. The
    // version given here never reaches it.
    const OtherHost host(0, {"GetHostVersion"_ba, "BuildString"_ba, "RegisterClassExtension"_ba});
    ASSERT_EQ(host.globals.size(), 35);
    EXPECT_TRUE(host.extensions.isEmpty());
    // String building is looked up at first use, not while loading. The two calls below cause a
    // single look-up, so the null answer is remembered as well.
    EXPECT_EQ(host.lookUps.count("BuildString"), 0);
    EXPECT_EQ(taken(host.function<NivString*(double)>(kHexAsU8)(1)), kNil);
    EXPECT_EQ(taken(host.function<NivString*(double)>(kHexAsU8)(2)), kNil);
    EXPECT_EQ(host.lookUps.count("BuildString"), 1);
}

TEST(Loading, NothingIsRegisteredWithAHostThatTakesNoInterfaceVersion)
{
    EXPECT_TRUE(OtherHost(6, {"RegisterInterfaceVersion"_ba}).globals.isEmpty());
}

TEST(Loading, TheLibraryExportsOnlyItsEntryPoint)
{
    QProcess nm;
    // Prints just the names of the defined dynamic symbols, so a further export would add a line.
    nm.start(u"nm"_s, {u"--dynamic"_s, u"--defined-only"_s, u"--just-symbols"_s, platform::utilityPluginPath()});
    ASSERT_TRUE(nm.waitForFinished(-1));
    EXPECT_EQ(nm.readAll(), "NivPluginMain\n"_ba);
}

TEST(Loading, TheProgramsBindTheBundlesPlugin)
{
    const Result<> loaded = platform::loadUtilityPlugin();
    EXPECT_TRUE(loaded) << loaded.reason().toStdString();
}

TEST(Loading, AnUnusablePluginIsAFailureThatNamesTheFileAndTheReason)
{
    const ScratchFolder folder;
    // The last file is a valid library that loads but registers nothing, so the message names a
    // method that was not found.
    const std::pair<QString, const char*> cases[] = {
        {folder.path(u"missing.so"_s), "見つかりません"},
        {folder.write(u"text.so"_s, "no library"_ba), "読み込めません"},
        {QString::fromUtf8(IDLE_PLUGIN), "niv_HexToU16(sourceData As String) as Integer"},
    };
    for (const auto& [path, reason] : cases) {
        const std::string message = platform::loadUtilityPlugin(path).reason().toStdString();
        EXPECT_THAT(message, HasSubstr(path.toStdString()));
        EXPECT_THAT(message, HasSubstr(reason));
    }
}
