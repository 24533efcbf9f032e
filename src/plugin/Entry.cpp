/*
 * Connects the plugin to its host. The host calls NivPluginMain with a resolver, through which the
 * host operations find their functions, so it is stored before anything else happens. PluginEntry
 * then asks for the host's version, which decides what tables of methods are handed over and in
 * which layout. A table entry pairs a function with the declaration under which programs see it.
 * The host is given pointers to the entries and extension records, not copies, so all of these
 * have static storage.
 */
#include "plugin/ByteSwaps.h"
#include "plugin/FileMethods.h"
#include "plugin/HexDump.h"
#include "plugin/HexNumbers.h"
#include "plugin/Host.h"
#include "plugin/HostFacilities.h"
#include "plugin/Integers.h"

#include <span>
#include <vector>

namespace plugin {
namespace {

// The cast drops the function's type so that functions of different signatures fit into one table.
// The compiler therefore cannot check an entry: the parameters and result of the function must
// agree with its declaration in number, order and type.
template <typename Function>
NivMethod method(Function* function, const char* declaration)
{
    return {.function = reinterpret_cast<NivFunction>(function), .declaration = declaration};
}

// Programs bind a method by its exact declaration, so not a blank or a capital of these may change.

const NivMethod pluginMethods[] = {
    method(NivaroHexDump1, "niv_HexDump(sourceData As String, hexBytes as Integer, lineLen as Integer) as String"),
    method(NivaroHexDump2,
           "niv_HexDumpOption(sourceData As String, hexBytes as Integer, lineLen as Integer, linestart as String, "
           "lineend as String, spacer as String, filler as String, showAddress As String, "
           "showAscii As String) as String"),
    method(NivaroHexDump3S8, "niv_HexAsS8(sourceData As Double) as String"),
    method(NivaroHexDump3U8, "niv_HexAsU8(sourceData As Double) as String"),
    method(NivaroHexDump3S16, "niv_HexAsS16(sourceData As Double) as String"),
    method(NivaroHexDump3U16, "niv_HexAsU16(sourceData As Double) as String"),
    method(NivaroHexDump3S32, "niv_HexAsS32(sourceData As Double) as String"),
    method(NivaroHexDump3U32, "niv_HexAsU32(sourceData As Double) as String"),
    method(NivaroHexDump3double, "niv_HexAsDouble(sourceData As Double) as String"),
    method(NivaroHexDump3hex, "niv_Hex(sourceData As Double, type As Integer) as String"),
    method(NivaroHexToS8, "niv_HexToS8(sourceData As String) as Integer"),
    method(NivaroHexToU8, "niv_HexToU8(sourceData As String) as Integer"),
    method(NivaroHexToS16, "niv_HexToS16(sourceData As String) as Integer"),
    method(NivaroHexToU16, "niv_HexToU16(sourceData As String) as Integer"),
    method(NivaroHexToS32, "niv_HexToS32(sourceData As String) as Integer"),
    method(NivaroHexToU32, "niv_HexToU32(sourceData As String) as Double"),
    method(NivaroHexToFloat, "niv_HexToFloat(sourceData As String) as Double"),
    method(NivaroHexToDouble, "niv_HexToDouble(sourceData As String) as Double"),
    method(NivaroHexToVal, "niv_HexToVal(sourceData As String, type As Integer) as Double"),
    method(NivaroHexAsColor, "niv_HexAsColor(sourceData As Color) as String"),
    method(NivaroHexToColor, "niv_HexToColor(sourceData As String) as Color"),
    method(NivaroIntToS8, "niv_IntToS8(sourceData As Integer) as Integer"),
    method(NivaroIntToU8, "niv_IntToU8(sourceData As Integer) as Integer"),
    method(NivaroIntToS16, "niv_IntToS16(sourceData As Integer) as Integer"),
    method(NivaroIntToU16, "niv_IntToU16(sourceData As Integer) as Integer"),
    method(NivaroIntToS32, "niv_IntToS32(sourceData As Double) as Integer"),
    method(NivaroIntToU32, "niv_IntToU32(sourceData As Integer) as Double"),
    method(NivaroIntToFloat, "niv_IntToFloat(sourceData As Integer) as Double"),
    method(NivaroSwapByteInteger, "niv_SwapByteInteger(sourceData As Integer) as Integer"),
    method(NivaroSwapByteDouble, "niv_SwapByteDouble(sourceData As Double) as Double"),
    method(NivaroSwapByteHexString, "niv_SwapByteHex(sourceData As String) as String"),
    method(NivaroSwapByteOrderString2, "niv_SwapByteString(sourceData As String) as String"),
    method(NivaroSwapByteOrderString, "niv_SwapByteString(sourceData As String, sampling As Integer) as String"),
    method(NivaroSwapByteOrderMemoryBlock2, "niv_SwapByteMemoryBlock(sourceData As MemoryBlock) as MemoryBlock"),
    method(NivaroSwapByteOrderMemoryBlock,
           "niv_SwapByteMemoryBlock(sourceData As MemoryBlock, sampling As Integer) as MemoryBlock"),
};

/// Only for hosts of version 5 or later.
const NivMethod pluginMethods5[] = {
    method(NivaroHexDump2,
           "niv_HexDump(sourceData As String, hexBytes as Integer, lineLen as Integer, linestart as String, "
           "lineend as String, spacer as String, filler as String, showAddress As String, "
           "showAscii As String) as String"),
    method(NivaroSwapByteInteger, "niv_SwapByte(sourceData As Integer) as Integer"),
    method(NivaroSwapByteDouble, "niv_SwapByte(sourceData As Double) as Double"),
    method(NivaroSwapByteHexString, "niv_SwapByte(sourceData As String) as String"),
    method(NivaroGetStringEncode, "niv_GetStringEncode( str as String ) As Double"),
    method(NivaroSetStringEncode, "niv_SetStringEncode( str as String, enc As Double )"),
    method(NivaroConvertStringEncode, "niv_ConvertStringEncode( str as String, enc As Double ) As String"),
    method(NivaroGetFontEncoding, "niv_GetFontEncoding( str as String ) As Double"),
    method(NivaroBuildPictureFromBuffer,
           "niv_BuildPictureFromBuffer( buffer As MemoryBlock, w As Integer, h As Integer, pixelType As Integer, "
           "rowBytes As Integer) As Picture"),
};

// The object on which a method is called arrives as the function's first parameter and is left out
// of the declaration. That lets NivaroBuildPictureFromBuffer serve both here and in
// pluginMethods5, where the block is the declared parameter `buffer`.
const NivMethod memoryBlockMethods[] = {
    method(Nivaro_MemoryBlock_Float, "nivFloat(offset As Integer) As Double"),
    method(NivaroBuildPictureFromBuffer,
           "niv_BuildPictureFromBuffer( w As Integer, h As Integer, pixelType As Integer, "
           "rowBytes As Integer) As Picture"),
};

// The overloads of nivReadAsString share a name and differ in their parameters alone, so a new one
// needs a parameter list that none of the others has.
const NivMethod folderItemMethods[] = {
    method(Nivaro_FolderItem_ReadAsString1, "nivReadAsString As String"),
    method(Nivaro_FolderItem_ReadAsString2, "nivReadAsString(offset As Integer, length As Integer) As String"),
    method(Nivaro_FolderItem_ReadAsString3,
           "nivReadAsString(offset As Integer, BytePerUnit As Integer, StepUnit As Integer, "
           "totalCount As Integer) As String"),
    method(Nivaro_FolderItem_ReadAsString3tiff,
           "nivReadAsString(offset As Double, targetSample As Integer, samplePerPixel As Integer, "
           "BytePerSample As Integer, plannarConfig As Integer, WidthHeight As Double) As String"),
    method(Nivaro_FolderItem_ReadAsString3tiff1,
           "nivReadAsString(offset As Double, targetSample As Integer, BytePerSample() As Integer, "
           "plannarConfig As Integer, WidthHeight As Double) As String"),
    method(Nivaro_FolderItem_ReadAsString1e, "nivReadAsString(EncodeNum As Integer) As String"),
    method(Nivaro_FolderItem_ReadAsString2e,
           "nivReadAsString(offset As Integer, length As Integer, EncodeNum As Integer) As String"),
    method(Nivaro_FolderItem_ReadAsMemoryBlock1, "nivReadAsMemoryBlock As MemoryBlock"),
    method(Nivaro_FolderItem_ReadAsMemoryBlock2,
           "nivReadAsMemoryBlock(offset As Integer, length As Integer) As MemoryBlock"),
    method(Nivaro_FolderItem_ReadAsMemoryBlock3,
           "nivReadAsMemoryBlock(offset As Integer, BytePerUnit As Integer, StepUnit As Integer, "
           "totalCount As Integer) As MemoryBlock"),
    method(Nivaro_FolderItem_WriteAsBinaryFile1, "nivWriteString(d As String) As Boolean"),
    method(Nivaro_FolderItem_WriteAsBinaryFile2, "nivWriteMemoryBlock(d As MemoryBlock) As Boolean"),
};

/// Methods added to one of the host's classes. The host may keep pointers into it.
class ClassExtension {
public:
    // Starts with a record that points straight at `methods`, which must therefore outlive this
    // object. For an older host the pointer is then turned to a converted copy. The count stays
    // right because one old entry is made for each method.
    ClassExtension(const char* className, std::span<const NivMethod> methods)
        : m_record{NIV_INTERFACE_VERSION, className, methods.data(), static_cast<int32_t>(methods.size())}
    {
        // A host that cannot tell its version counts as 0 and gets the old layout, as 5.5 does;
        // 5.9 itself gets the new one.
        constexpr double kFirstVersionWithFlags = 5.9;
        if (gRbVer >= kFirstVersionWithFlags)
            return;
        for (const NivMethod& entry : methods)
            m_oldMethods.push_back({entry.function, entry.setter, entry.declaration});
        // Taken only after the loop, because push_back may move the entries to new memory.
        m_record.methods = m_oldMethods.data();
    }

    // Points into this object, so it is valid only while the object lives and stays where it is.
    const NivClassExtension* record() const { return &m_record; }

private:
    NivClassExtension m_record;
    // Owns the entries to which m_record points on an older host, and is empty otherwise. It must
    // not change after the constructor.
    std::vector<NivOldMethod> m_oldMethods;
};

// Has to run before hostIsVersion5 or the ClassExtension constructor, since both read gRbVer,
// which is 0 until then.
void NivRbCheckEnvironments()
{
    gRbVer = host::GetHostVersion();
}

void registerGlobalMethods(std::span<const NivMethod> methods)
{
    // The loop variable is a reference so that the host gets the address of the table's own entry.
    // The address of a copy would dangle after each round.
    for (const NivMethod& entry : methods)
        host::RegisterGlobalMethod(&entry);
}

void PluginEntry()
{
    NivRbCheckEnvironments();
    registerGlobalMethods(pluginMethods);
    // These add overloads to names that are already registered, such as niv_HexDump with nine
    // parameters instead of three. A host of unknown version, 0, does not get them.
    if (hostIsVersion5())
        registerGlobalMethods(pluginMethods5);

    // Local statics are built when control first gets here, after the version is known. At
    // namespace scope they would be built while gRbVer is still 0, and a new host would get the
    // old layout too.
    static const ClassExtension memoryBlockExtension("MemoryBlock", memoryBlockMethods);
    static const ClassExtension folderItemExtension("FolderItem", folderItemMethods);
    host::RegisterClassExtension(memoryBlockExtension.record());
    host::RegisterClassExtension(folderItemExtension.record());
}

} // namespace

// C linkage keeps the exported name unmangled, so that it can be looked up as plain NivPluginMain.
extern "C" void NivPluginMain(NivResolver resolver)
{
    // HostOperation::exists calls through this pointer and remembers the answer, so no host
    // operation may be used earlier.
    gResolver = resolver;
    // Calling an operation that the host lacks does nothing and reports nothing, so this asks
    // first. Such a host gets no methods at all.
    if (!host::RegisterInterfaceVersion.exists())
        return;
    host::RegisterInterfaceVersion(NIV_INTERFACE_VERSION);
    PluginEntry();
}

} // namespace plugin
