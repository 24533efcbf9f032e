#include "mail/NetPref.h"

#include "helpers/AutomaticWrites.h"
#include "helpers/SetUp.h"
#include "helpers/SettingsFile.h"
#include "mail/MailSettingsFormat.h"

#include <QLockFile>
#include <QPointer>
#include <QUrl>

namespace {

struct PasswordField {
    QString key;
    QString* text;
};

/// Every password field that has a server. Of fields with one key the later counts, so the current ones come last.
QList<PasswordField> passwordFields(MailSettings& settings)
{
    QList<PasswordField> fields;
    const auto add = [&](const QString& prefix, const QString& server, QString& text) {
        if (!server.isEmpty())
            fields.append({prefix + server.toCaseFolded(), &text});
    };
    const auto smtp = [](const QString& user) {
        return u"smtp://%1@"_s.arg(QLatin1StringView(QUrl::toPercentEncoding(user)));
    };
    const QString pop = u"pop://"_s;

    settings.alignLists();
    for (qsizetype i = 0; i < settings.mSmtpAddress.size(); ++i)
        add(smtp(settings.mSmtpUserName[i]), settings.mSmtpAddress[i], settings.mSmtpPassword[i]);
    for (qsizetype i = 0; i < settings.mPopAddress.size(); ++i)
        add(pop, settings.mPopAddress[i], settings.mPopPassword[i]);
    add(smtp(settings.mCurrentSmtpUsername), settings.mCurrentSmtpAddress, settings.mCurrentSmtpPassword);
    add(pop, settings.mCurrentPopAddress, settings.mCurrentPopPassword);
    return fields;
}

/// Long enough for the other program's read and write, short enough not to seem to hang.
constexpr int kLockPatienceMilliseconds = 3000;

QDir settingsFolder()
{
    return NivUtil::gNivaroPreferFolder().filePath(u"Internet"_s);
}

} // namespace

NetPrefClass::NetPrefClass()
    : m_passwords(u"Nivaro Utilities"_s)
{}

void NetPrefClass::Read(const QString& file)
{
    mVersion = mail::kSettingsVersion;
    Result<MailSettings> stored = NivUtil::NivReadWriteBinary(file, mail::readSettingsFields);
    if (!stored)
        return;
    MailSettings::operator=(*std::move(stored));

    QMap<QString, QString> found;
    for (const PasswordField& field : passwordFields(*this)) {
        if (!field.text->isEmpty())
            found.insert(field.key, *field.text);
    }
    m_passwords.set(found, [this, file] {
        if (file == NetPrefModule::gNetPrefFile())
            Update([](MailSettings&) {});
    });
    fillEmptyPasswords();
}

void NetPrefClass::Read()
{
    Read(NetPrefModule::gNetPrefFile());
}

void NetPrefClass::Write(const QString& file)
{
    addCurrentValuesToHistory();

    // A password whose server or user has left the settings goes, too.
    QMap<QString, QString> passwords;
    for (const QString& key : m_passwords.keys())
        passwords.insert(key, {});
    const QList<PasswordField> fields = passwordFields(*this);
    for (const PasswordField& field : fields)
        passwords.insert(field.key, *field.text);
    for (const PasswordField& field : fields)
        *field.text = passwords.value(field.key);
    m_passwords.set(passwords);

    mVersion = mail::kSettingsVersion;
    const Result<> written = NivUtil::NivReadWriteBinary(
        file, mVersion, [this](ByteWriter& stream) { mail::writeSettingsFields(stream, *this); });
    NivUtil::reportAutomaticWrite(file, written);
}

void NetPrefClass::Write()
{
    Write(NetPrefModule::gNetPrefFile());
}

void NetPrefClass::Refresh()
{
    Read();
}

void NetPrefClass::Update(const QString& file, const std::function<void(MailSettings&)>& change)
{
    QLockFile lock(file + u".lock"_s);
    if (!lock.tryLock(kLockPatienceMilliseconds)) {
        change(*this);
        NivUtil::reportAutomaticWrite(file,
                                      Failure{u"ほかのプログラムがこのファイルを使っているため、書き込めません。"_s});
        return;
    }
    Read(file);
    change(*this);
    Write(file);
}

void NetPrefClass::Update(const std::function<void(MailSettings&)>& change)
{
    Update(NetPrefModule::gNetPrefFile(), change);
}

void NetPrefClass::fetchPasswords(QObject* context, const std::function<void()>& arrived)
{
    QStringList keys;
    for (const PasswordField& field : passwordFields(*this))
        keys << field.key;
    m_passwords.fetch(keys, [this, context = QPointer(context), arrived] {
        fillEmptyPasswords();
        if (context)
            arrived();
    });
}

void NetPrefClass::fillEmptyPasswords()
{
    for (const PasswordField& field : passwordFields(*this)) {
        if (field.text->isEmpty())
            *field.text = m_passwords.password(field.key);
    }
}

namespace NetPrefModule {

void InitNet()
{
    static bool done = false;
    if (std::exchange(done, true))
        return;

    settingsFolder().mkpath(u"."_s);
    const QString olderFile = settingsFolder().filePath(u"NetPrefFile0001.prf"_s);
    if (QFileInfo::exists(gNetPrefFile()) || !QFileInfo::exists(olderFile)) {
        gNetPref().Read();
    } else {
        gNetPref().Read(olderFile);
        gNetPref().Write();
    }
}

NetPrefClass& gNetPref()
{
    static NetPrefClass settings;
    return settings;
}

QString gNetPrefFile()
{
    return settingsFolder().filePath(u"NetPrefFile0002.prf"_s);
}

} // namespace NetPrefModule
