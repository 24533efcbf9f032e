/*
 * Loads and stores the maker's preferences. One `transfer` describes the layout for both
 * directions: a `FieldReader` fills the values through it, a `FieldWriter` puts them out. Files of
 * older versions can be read, but writing always uses the newest layout.
 */
#include "maker/settings/PreferClass.h"

#include "helpers/AutomaticWrites.h"
#include "maker/persist/FieldStream.h"
#include "maker/settings/PreferFolder.h"
#include "platform/Files.h"

#include <QFileInfo>

namespace maker {
namespace {

constexpr qint32 kFirstVersion = 1;
constexpr qint32 kMixTypeVersion = 33;
constexpr qint32 kRendererVersion = 48;

constexpr int kMixLayoutCount = 2;

void transferUnusedTexts(FieldStream& stream, int count)
{
    // The texts mean nothing here, but they must be passed over in reading and written as empty
    // ones, or the fields after them would shift.
    for (int index = 0; index < count; ++index) {
        QString unused;
        stream.text(unused);
    }
}

void transfer(FieldStream& stream, ExportSettings& settings)
{
    // The order of these calls is the file format.
    stream.text(settings.mQrExpCreator);
    stream.number(settings.mQrExpPrevAnimeTime);
    stream.text(settings.mQrExpPrevFileName);
    stream.number(settings.mQrExpPrevFType);
    stream.text(settings.mQrExpPrevGyoukan);
    stream.number(settings.mQrExpPrevNumPos);
    stream.text(settings.mQrExpPrevRetukan);
    stream.number(settings.mQrExpPrevSaveType);
    stream.text(settings.mQrExpPrevSpace);
    stream.text(settings.mQrExpPrevYohaku);
    stream.number(settings.mQrExpPrevZoom);
}

void transfer(FieldStream& stream, qint32 version, PreferClass& preferences)
{
    stream.number(preferences.mAddressApp);
    if (version == kFirstVersion)
        transferUnusedTexts(stream, 2);
    transfer(stream, preferences.exportSettings);
    stream.number(preferences.mResentCount);
    // A file of version 40 has the mix layout but no renderer flag, so `mUseOldRenderer` keeps the
    // value it had in `base`.
    if (version >= kMixTypeVersion) {
        stream.choice(preferences.mAddMixType, kMixLayoutCount);
        transferUnusedTexts(stream, 3);
    }
    if (version >= kRendererVersion)
        stream.flag(preferences.mUseOldRenderer);
}

} // namespace

void PreferClass::Read()
{
    const QString path = PreferModule::gPreferFile();
    // `parsePreferences` works on a copy, so a file that breaks off halfway leaves the present
    // values whole.
    if (QFileInfo::exists(path))
        *this = parsePreferences(PreferModule::readStateFile(path), *this).value_or(*this);
    else
        NivUtil::writeAutomatically(path, serializePreferences(*this));
}

Result<> PreferClass::Write() const
{
    return platform::writeFile(PreferModule::gPreferFile(), serializePreferences(*this));
}

std::optional<PreferClass> parsePreferences(QByteArrayView bytes, PreferClass base)
{
    ByteReader stream(bytes);
    FieldReader fields(stream);
    // The version is read as an argument, hence before `transfer` reads the first field.
    transfer(fields, stream.readInt32(), base);
    if (!stream.ok())
        return std::nullopt;

    // Taken at its word, such a count would delete every recent copy.
    if (base.mResentCount < 1)
        base.mResentCount = PreferClass::kDefaultResentCount;
    return base;
}

QByteArray serializePreferences(PreferClass preferences)
{
    ByteWriter stream;
    stream.writeInt32(kRendererVersion);
    FieldWriter fields(stream);
    // `transfer` needs a changeable object even for writing, which is why the preferences come in
    // by value.
    transfer(fields, kRendererVersion, preferences);
    return stream.bytes();
}

} // namespace maker
