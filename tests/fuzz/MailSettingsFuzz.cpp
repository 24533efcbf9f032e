/*
 * Reads settings in the version that the input names, then writes them and reads them back as the
 * current version.
 */
#include "Fuzz.h"
#include "mail/MailSettingsFormat.h"

namespace {

QByteArray fieldsOf(const MailSettings& settings)
{
    ByteWriter stream;
    mail::writeSettingsFields(stream, settings);
    return stream.bytes();
}

} // namespace

void fuzz(QByteArrayView input)
{
    ByteReader stream(input);
    const qint32 version = stream.readInt32();
    MailSettings settings = mail::readSettingsFields(stream, version);
    if (!stream.ok())
        return;

    settings.addCurrentValuesToHistory();
    const QByteArray written = fieldsOf(settings);
    ByteReader again(written);
    const MailSettings reread = mail::readSettingsFields(again, mail::kSettingsVersion);
    // The second reading must use up every byte and give mSmtpUserName as many entries as
    // mSmtpAddress had.
    if (!again.ok() || again.bytesLeft() != 0 || reread.mSmtpUserName.size() != settings.mSmtpAddress.size())
        qFatal("what was written cannot be read back");
}
