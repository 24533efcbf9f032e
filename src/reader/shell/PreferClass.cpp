/*
 * Reads and writes the settings file through NivReadWriteBinary, which gets the path and a
 * function for the fields. Both functions call transferFields, so one list of fields serves both
 * directions, and the stream's type selects the matching transfer overloads. The path itself is
 * not among the stored fields.
 */
#include "reader/shell/PreferClass.h"

#include "helpers/Records.h"
#include "helpers/SettingsFile.h"

namespace reader {
namespace {

/// The one that is written, and the first that has the export settings.
constexpr qint32 kVersion = 256;

void transfer(ByteWriter& stream, int number)
{
    stream.writeInt32(number);
}

void transfer(ByteReader& stream, int& number)
{
    number = stream.readInt32();
}

void transfer(ByteWriter& stream, const QString& text)
{
    NivUtil::NivWriteString(stream, text);
}

void transfer(ByteReader& stream, QString& text)
{
    text = NivUtil::NivReadString(stream);
}

void transfer(ByteWriter& stream, const QStringList& list)
{
    // Stores the last index, so a list of two writes 1 and an empty one writes -1, for which the
    // reading loop never runs.
    stream.writeInt32(static_cast<qint32>(list.size() - 1));
    for (const QString& entry : list)
        transfer(stream, entry);
}

void transfer(ByteReader& stream, QStringList& list)
{
    list.clear();
    // Without the check of the stream, a damaged index could keep the loop adding entries long
    // after the data has ended.
    for (const qint32 lastIndex = stream.readInt32(); list.size() <= lastIndex && stream.ok();)
        list << NivUtil::NivReadString(stream);
}

/// The order of the file, for both directions.
template <typename Stream, typename Settings>
void transferFields(Stream& stream, Settings& settings, qint32 version)
{
    // The fold over the comma operator runs from left to right, so the fields pass through the
    // stream in the order of the arguments.
    const auto inOrder = [&stream](auto&... fields) { (transfer(stream, fields), ...); };
    inOrder(settings.mWinLeft, settings.mWinTop, settings.mWinWidth, settings.mWinHeight, settings.mAddressApp,
            settings.mMailSMTPSelected, settings.mMailSMTP, settings.mMailFromSelected, settings.mMailFrom);
    // Files below version 256 hold no export settings; those already in the object stay.
    if (version < kVersion)
        return;
    auto& last = settings.exportSettings;
    inOrder(last.mQrExpCreator, last.mQrExpPrevAnimeTime, last.mQrExpPrevFileName, last.mQrExpPrevFType,
            last.mQrExpPrevGyoukan, last.mQrExpPrevNumPos, last.mQrExpPrevRetukan, last.mQrExpPrevSaveType,
            last.mQrExpPrevSpace, last.mQrExpPrevYohaku, last.mQrExpPrevZoom);
}

} // namespace

void PreferClass::Read()
{
    const auto readFields = [this](ByteReader& stream, qint32 version) {
        // The fields go into a copy, so this object stays whole if reading fails, and valueOr
        // falls back on it. The copy also carries mFile along.
        PreferClass stored = *this;
        transferFields(stream, stored, version);
        return stored;
    };
    *this = NivUtil::NivReadWriteBinary(mFile, readFields).valueOr(*this);
}

Result<> PreferClass::Write() const
{
    return NivUtil::NivReadWriteBinary(mFile, kVersion,
                                       [this](ByteWriter& stream) { transferFields(stream, *this, kVersion); });
}

} // namespace reader
