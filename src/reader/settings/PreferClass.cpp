/*
 * Keeps the settings as a binary record: a version number, then the fields in a fixed order.
 * transferFields states that order once, and the type of the stream picks the transfer overloads
 * that read or write. Read goes through parsePreferences, which fills a copy and hands it out only
 * if the stream is still intact at the end. Write stores what serializePreferences builds.
 */
#include "reader/settings/PreferClass.h"

#include "helpers/Records.h"
#include "platform/ByteStream.h"
#include "platform/Files.h"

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
    // The file holds the last index instead of the count: three entries store 2, an empty list
    // stores -1.
    stream.writeInt32(static_cast<qint32>(list.size() - 1));
    for (const QString& entry : list)
        transfer(stream, entry);
}

void transfer(ByteReader& stream, QStringList& list)
{
    list.clear();
    // The check of the stream ends the loop when a damaged index promises more entries than the
    // bytes hold.
    for (const qint32 lastIndex = stream.readInt32(); list.size() <= lastIndex && stream.ok();)
        list << NivUtil::NivReadString(stream);
}

/// The order of the file, for both directions.
template <typename Stream, typename Settings>
void transferFields(Stream& stream, Settings& settings, qint32 version)
{
    // The fields bind as auto&, which takes the const settings of a write as well as the
    // changeable ones of a read.
    const auto inOrder = [&stream](auto&... fields) { (transfer(stream, fields), ...); };
    inOrder(settings.mWinLeft, settings.mWinTop, settings.mWinWidth, settings.mWinHeight, settings.mAddressApp,
            settings.mMailSMTPSelected, settings.mMailSMTP, settings.mMailFromSelected, settings.mMailFrom);
    // A file with a lower version ends here, and the export settings keep the values of the base.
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
    // A file that cannot be read skips the assignment; bytes that do not parse assign the settings
    // to themselves.
    if (const Result<QByteArray> bytes = platform::readFile(mFile))
        *this = parsePreferences(*bytes, *this).value_or(*this);
}

Result<> PreferClass::Write() const
{
    return platform::writeFile(mFile, serializePreferences(*this));
}

std::optional<PreferClass> parsePreferences(QByteArrayView bytes, PreferClass base)
{
    ByteReader stream(bytes);
    const qint32 version = stream.readInt32();
    transferFields(stream, base, version);
    return stream.ok() ? std::optional(std::move(base)) : std::nullopt;
}

QByteArray serializePreferences(const PreferClass& preferences)
{
    ByteWriter stream;
    stream.writeInt32(kVersion);
    transferFields(stream, preferences, kVersion);
    return stream.bytes();
}

} // namespace reader
