#include "mail/MailSettingsFormat.h"

#include "helpers/Records.h"

using NivUtil::NivReadString;
using NivUtil::NivWriteString;

namespace mail {
namespace {

constexpr qint32 kFirstVersionWithLogins = 20;

/// A list starts with the index of its last entry.
template <std::invocable ReadEntry>
void readList(ByteReader& stream, ReadEntry readEntry)
{
    const qint32 lastIndex = stream.readInt32();
    if (lastIndex < -1)
        stream.fail();
    for (qint64 index = 0; index <= lastIndex && stream.ok(); ++index)
        readEntry();
}

template <std::invocable<qsizetype> WriteEntry>
void writeList(ByteWriter& stream, qsizetype size, WriteEntry writeEntry)
{
    stream.writeInt32(size - 1);
    for (qsizetype index = 0; index < size; ++index)
        writeEntry(index);
}

QStringList readStrings(ByteReader& stream)
{
    QStringList list;
    readList(stream, [&] { list << NivReadString(stream); });
    return list;
}

void writeStrings(ByteWriter& stream, const QStringList& list)
{
    writeList(stream, list.size(), [&](qsizetype index) { NivWriteString(stream, list[index]); });
}

void writeNoPassword(ByteWriter& stream)
{
    NivWriteString(stream, {});
}

void readLogins(ByteReader& stream, MailSettings& settings)
{
    settings.mCurrentSmtpAuthentic = stream.readBoolean();
    settings.mCurrentSmtpUsername = NivReadString(stream);
    settings.mCurrentSmtpPassword = NivReadString(stream);
    readList(stream, [&] { settings.mSmtpAuthentic << stream.readBoolean(); });
    settings.mSmtpUserName = readStrings(stream);
    settings.mSmtpPassword = readStrings(stream);
}

void writeLogins(ByteWriter& stream, const MailSettings& settings)
{
    const qsizetype servers = settings.mSmtpAddress.size();
    stream.writeBoolean(settings.mCurrentSmtpAuthentic);
    NivWriteString(stream, settings.mCurrentSmtpUsername);
    writeNoPassword(stream);
    writeList(stream, servers, [&](qsizetype index) { stream.writeBoolean(settings.mSmtpAuthentic[index]); });
    writeStrings(stream, settings.mSmtpUserName);
    writeList(stream, servers, [&](qsizetype) { writeNoPassword(stream); });
}

} // namespace

MailSettings readSettingsFields(ByteReader& stream, qint32 version)
{
    MailSettings settings;
    settings.mVersion = version;
    settings.mCurrentAccount = NivReadString(stream);
    settings.mCurrentPopAddress = NivReadString(stream);
    settings.mCurrentPopPassword = NivReadString(stream);
    settings.mCurrentProxyAddress = NivReadString(stream);
    settings.mCurrentProxyPort = stream.readInt32();
    settings.mCurrentSmtpAddress = NivReadString(stream);
    settings.mCurrentToAddress = NivReadString(stream);

    settings.mAccount = readStrings(stream);
    readList(stream, [&] {
        settings.mPopAddress << NivReadString(stream);
        settings.mPopPassword << NivReadString(stream);
    });
    readList(stream, [&] {
        settings.mProxyAddress << NivReadString(stream);
        settings.mProxyPort << stream.readInt32();
    });
    settings.mSmtpAddress = readStrings(stream);
    settings.mToAddress = readStrings(stream);

    if (version >= kFirstVersionWithLogins)
        readLogins(stream, settings);
    settings.alignLists();
    return settings;
}

void writeSettingsFields(ByteWriter& stream, const MailSettings& settings)
{
    NivWriteString(stream, settings.mCurrentAccount);
    NivWriteString(stream, settings.mCurrentPopAddress);
    writeNoPassword(stream);
    NivWriteString(stream, settings.mCurrentProxyAddress);
    stream.writeInt32(settings.mCurrentProxyPort);
    NivWriteString(stream, settings.mCurrentSmtpAddress);
    NivWriteString(stream, settings.mCurrentToAddress);

    writeStrings(stream, settings.mAccount);
    writeList(stream, settings.mPopAddress.size(), [&](qsizetype index) {
        NivWriteString(stream, settings.mPopAddress[index]);
        writeNoPassword(stream);
    });
    writeList(stream, settings.mProxyAddress.size(), [&](qsizetype index) {
        NivWriteString(stream, settings.mProxyAddress[index]);
        stream.writeInt32(settings.mProxyPort[index]);
    });
    writeStrings(stream, settings.mSmtpAddress);
    writeStrings(stream, settings.mToAddress);

    writeLogins(stream, settings);
}

} // namespace mail
