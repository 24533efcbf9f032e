#include "mail/NetPref.h"

#include "helpers/AutomaticWrites.h"
#include "helpers/SetUp.h"
#include "helpers/SettingsFile.h"
#include "mail/MailSettingsFormat.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QPointer>
#include <QStorageInfo>
#include <QUrl>

namespace {

struct PasswordField {
    QString key;
    QString* text;
    bool login; ///< For a server's login, which has a user name.
};

/// Every password field that has a server. Of fields with one key the later counts, so the current ones come last.
QList<PasswordField> passwordFields(MailSettings& settings)
{
    QList<PasswordField> fields;
    const auto add = [&](const QString& prefix, const QString& server, QString& text, bool login = false) {
        if (!server.isEmpty())
            fields.append({prefix + server.toCaseFolded(), &text, login});
    };
    const auto smtp = [](const QString& user) {
        return u"smtp://%1@"_s.arg(QLatin1StringView(QUrl::toPercentEncoding(user)));
    };
    const QString pop = u"pop://"_s;

    settings.alignLists();
    for (qsizetype i = 0; i < settings.mSmtpAddress.size(); ++i)
        add(smtp(settings.mSmtpUserName[i]), settings.mSmtpAddress[i], settings.mSmtpPassword[i],
            !settings.mSmtpUserName[i].isEmpty());
    for (qsizetype i = 0; i < settings.mPopAddress.size(); ++i)
        add(pop, settings.mPopAddress[i], settings.mPopPassword[i]);
    add(smtp(settings.mCurrentSmtpUsername), settings.mCurrentSmtpAddress, settings.mCurrentSmtpPassword,
        !settings.mCurrentSmtpUsername.isEmpty());
    add(pop, settings.mCurrentPopAddress, settings.mCurrentPopPassword);
    return fields;
}

using namespace std::chrono_literals;

/// The other program holds the lock only for a read and a write, so a change mostly waits no longer than this; the
/// window that made it is frozen meanwhile, so a change that has to wait longer is written later.
constexpr std::chrono::milliseconds kLockPatience = 150ms;
/// How often a change that waits tries the lock again.
constexpr std::chrono::milliseconds kRetryInterval = 1s;
/// At quit no window waits any more, and the other program is given the time of a slow read and write.
constexpr std::chrono::milliseconds kLockPatienceAtQuit = 3s;
/// A lock file older than this is taken for one that its program left behind, and removed if no running program
/// holds it: the lock of a running program is never removed, whatever its age.
constexpr std::chrono::milliseconds kStaleLockAge = 100ms;

/// Why a lock file cannot be made. QLockFile loses the system's error when the disk is full.
QString lockRefusal(const QString& path)
{
    if (QString refusal = platform::refusedWriteReason(path); !refusal.isEmpty())
        return refusal;
    if (const QStorageInfo disk(QFileInfo(path).path()); disk.isValid() && disk.bytesAvailable() == 0)
        return u"ディスクの空き容量が足りません。"_s;
    return u"ロックファイルを作れません。"_s;
}

/// The lock that both programs take for each change of `file`.
QString lockPathOf(const QString& file)
{
    return file + u".lock"_s;
}

QDir settingsFolder()
{
    return NivUtil::gNivaroPreferFolder().filePath(u"Internet"_s);
}

/// Both programs write in the folder, each only while it holds the lock; while the other program holds it, the
/// leftovers wait for the next start.
void removeUnfinishedWrites()
{
    QLockFile lock(lockPathOf(NetPrefModule::gNetPrefFile()));
    lock.setStaleLockTime(kStaleLockAge);
    if (lock.tryLock(kLockPatience))
        platform::removeUnfinishedWrites(settingsFolder(), {u"*.prf"_s});
}

} // namespace

NetPrefClass::NetPrefClass(std::unique_ptr<CredentialStore> keyring)
    : m_passwords(keyring ? std::move(keyring) : std::make_unique<CredentialStore>(u"Nivaro Utilities"_s))
{}

void NetPrefClass::Read(const QString& file)
{
    mVersion = mail::kSettingsVersion;
    Result<MailSettings> stored = NivUtil::NivReadWriteBinary(file, mail::readSettingsFields);
    if (!stored)
        return;
    MailSettings::operator=(*std::move(stored));
    for (const Change& change : std::as_const(m_pending))
        change(*this);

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
    NivUtil::reportAutomaticWrite(file, store(file));
}

Result<> NetPrefClass::store(const QString& file)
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
    return NivUtil::NivReadWriteBinary(file, mVersion,
                                       [this](ByteWriter& stream) { mail::writeSettingsFields(stream, *this); });
}

void NetPrefClass::Write()
{
    Write(NetPrefModule::gNetPrefFile());
}

void NetPrefClass::Refresh()
{
    Read();
}

Result<> NetPrefClass::Save(const QString& file, const Change& change)
{
    change(*this);
    m_pending.append(change);
    return writeUnderLock(file, kLockPatience);
}

void NetPrefClass::Update(const QString& file, const Change& change)
{
    NivUtil::reportAutomaticWrite(file, Save(file, change));
}

void NetPrefClass::Update(const Change& change)
{
    Update(NetPrefModule::gNetPrefFile(), change);
}

void NetPrefClass::WritePending(const QString& file, std::chrono::milliseconds patience)
{
    if (m_pending.isEmpty())
        return;
    Result<> written = writeUnderLock(file, patience);
    if (m_retry)
        m_retry->stop();
    if (written && !m_pending.isEmpty())
        written = Failure{u"ほかのプログラムがこのファイルを使っているため、書き込めません。"_s};
    NivUtil::reportAutomaticWrite(file, written);
}

/// Success also while the other program holds the lock, since the changes then wait for it.
Result<> NetPrefClass::writeUnderLock(const QString& file, std::chrono::milliseconds patience)
{
    // The folder may have been removed while the program ran; where it cannot be made, the lock tells why.
    QDir().mkpath(QFileInfo(file).path());
    QLockFile lock(lockPathOf(file));
    lock.setStaleLockTime(kStaleLockAge);
    if (!lock.tryLock(patience)) {
        if (lock.error() == QLockFile::LockFailedError) {
            retryLater(file);
            return {};
        }
        return Failure{lockRefusal(lock.fileName())};
    }
    Read(file);
    Result<> stored = store(file);
    if (stored)
        m_pending.clear();
    return stored;
}

void NetPrefClass::retryLater(const QString& file)
{
    if (!QCoreApplication::instance())
        return;
    if (!m_retry) {
        m_retry = std::make_unique<QTimer>();
        m_retry->setSingleShot(true);
        m_retry->setInterval(kRetryInterval);
    }
    m_retry->disconnect();
    QObject::connect(m_retry.get(), &QTimer::timeout,
                     [this, file] { NivUtil::reportAutomaticWrite(file, writeUnderLock(file, kLockPatience)); });
    m_retry->start();
}

void NetPrefClass::fetchPasswords(QObject* context, const std::function<void()>& arrived)
{
    QStringList keys;
    for (const PasswordField& field : passwordFields(*this)) {
        if (field.login)
            keys << field.key;
    }
    m_passwords.fetch(keys, [this, context = QPointer(context), arrived] {
        fillEmptyPasswords();
        if (context)
            arrived();
    });
}

void NetPrefClass::whenPasswordsLastForTheRun(std::function<void()> told)
{
    m_passwords.whenRefused(std::move(told));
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
    if (std::exchange(NetState::current().started, true))
        return;

    settingsFolder().mkpath(u"."_s);
    removeUnfinishedWrites();
    const QString olderFile = settingsFolder().filePath(u"NetPrefFile0001.prf"_s);
    if (QFileInfo::exists(gNetPrefFile()) || !QFileInfo::exists(olderFile)) {
        gNetPref().Read();
    } else {
        // Written as every change is, so that a file that the other program has carried over meanwhile is kept.
        gNetPref().Read(olderFile);
        gNetPref().Update([](MailSettings&) {});
    }
}

void FinishNet()
{
    gNetPref().WritePending(gNetPrefFile(), kLockPatienceAtQuit);
}

QString gNetPrefFile()
{
    return settingsFolder().filePath(u"NetPrefFile0002.prf"_s);
}

} // namespace NetPrefModule
