/*
 * Names the places where the maker keeps its settings, all derived from `gThisPreferFolder`. The
 * functions only compose paths and create nothing, so a returned folder or file need not exist.
 */
#include "maker/settings/PreferFolder.h"

#include "helpers/SetUp.h"
#include "maker/persist/FileTypes.h"
#include "platform/Files.h"

namespace maker::PreferModule {

QDir gThisPreferFolder()
{
    return NivUtil::gNivaroPreferFolder().filePath(u"QRGlyphwell"_s);
}

QDir gRecentFolder()
{
    return gThisPreferFolder().filePath(u"RECENT_DATA"_s);
}

QDir gSignatureFolder()
{
    return gThisPreferFolder().filePath(u"SIGNATURE_DATA"_s);
}

QString gPreferFile()
{
    return gThisPreferFolder().filePath(u"Preference002.prf"_s);
}

QString gPreviousDataFile2()
{
    return gThisPreferFolder().filePath(u"PreviousData003.prf"_s);
}

QString gMainWinPosFile()
{
    return gThisPreferFolder().filePath(u"MainWinInfo001.prf"_s);
}

QString gEmoWinPosFile()
{
    return gThisPreferFolder().filePath(u"EmojiWinInfo001.prf"_s);
}

QString presetFile(int slot)
{
    // The extension counts from 1: slot 0 is stored with the extension "1".
    return gSignatureFolder().filePath(FileTypes::pMyData.withExtension(QString::number(slot + 1)));
}

bool hasPreset(int slot)
{
    return QFileInfo::exists(presetFile(slot));
}

QByteArray readStateFile(const QString& path)
{
    // Callers cannot tell a missing file from an empty one.
    return platform::readFile(path).valueOr({});
}

} // namespace maker::PreferModule
