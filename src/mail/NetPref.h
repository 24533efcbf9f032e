#pragma once

#include "mail/MailSettings.h"
#include "mail/PasswordCache.h"
#include "platform/RunState.h"

#include <QTimer>

#include <chrono>
#include <memory>

/// The mail settings that both programs share, with their file and their passwords. The passwords live in the user's
/// keyring, never in the file, and nothing here waits for the keyring: they are empty until `fetchPasswords` has
/// brought them in, so a run that never logs in never asks for it to be unlocked.
class NetPrefClass : public MailSettings {
public:
    /// The passwords go to `keyring`, by default the user's.
    explicit NetPrefClass(std::unique_ptr<CredentialStore> keyring = {});

    /// A file that is missing or damaged changes nothing. Passwords found in it move to the keyring; once they are
    /// there, `gNetPrefFile` is rewritten without them. Any other file stays as it is.
    void Read(const QString& file);
    void Read();

    /// Adds the current values to their lists and replaces the file. A failure is told, once a run.
    void Write(const QString& file);
    void Write();

    /// Reads `gNetPrefFile` afresh, so that a window shows what the other program has saved since, with the changes
    /// of this run that have yet to reach it. A missing or damaged file changes nothing.
    void Refresh();

    using Change = std::function<void(MailSettings&)>;

    /// One change of the file that both programs share, made under its lock: the file is read afresh, `change` is
    /// applied and the file written, so that neither program undoes what the other saved. The change holds in memory
    /// at once. While the other program holds the lock it waits, and goes to the file with the next change, or as
    /// soon as the lock is free, or at `NetPrefModule::FinishNet`; that is a success. A failure is the reason why the
    /// file could not be written; the change then waits in the same way.
    Result<> Save(const QString& file, const Change& change);

    /// `Save` of a change that the program makes by itself: a failure is told, once a run.
    void Update(const QString& file, const Change& change);
    void Update(const Change& change);

    /// Writes the changes that wait, if any, waiting up to `patience` for the lock, and then tries no more. A failure
    /// is told, once a run.
    void WritePending(const QString& file, std::chrono::milliseconds patience);

    /// Fills the empty password fields of the logins (those with a user name) from the keyring, as far as there is one.
    /// Whenever a password has come in, `arrived` is called, unless `context` is gone.
    void fetchPasswords(QObject* context, const std::function<void()>& arrived);

    /// Calls `told` once the keyring has refused a password of this run, which then lasts until the program ends; at
    /// once if it has. A later call replaces an earlier `told` that has not yet been called.
    void whenPasswordsLastForTheRun(std::function<void()> told);

private:
    void fillEmptyPasswords();
    Result<> store(const QString& file);
    Result<> writeUnderLock(const QString& file, std::chrono::milliseconds patience);
    void retryLater(const QString& file);

    PasswordCache m_passwords;
    QList<Change> m_pending; ///< Changes of this run that have yet to reach the file, the oldest first.
    std::unique_ptr<QTimer> m_retry;
};

namespace NetPrefModule {

/// At start-up: makes the settings' folder and reads them, or carries an older file over. A second call does nothing.
void InitNet();

/// At quit: writes the changes that still wait for the other program.
void FinishNet();

/// The mail settings of a run; the program's application object owns them.
struct NetState : RunState<NetState> {
    NetPrefClass settings;
    bool started = false; ///< `InitNet` has run.
};

/// Empty settings before `InitNet`.
inline NetPrefClass& gNetPref()
{
    return NetState::current().settings;
}

QString gNetPrefFile();

} // namespace NetPrefModule
