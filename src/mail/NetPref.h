#pragma once

#include "mail/MailSettings.h"
#include "mail/PasswordCache.h"

/// The mail settings that both programs share, with their file and their passwords. The passwords live in the user's
/// keyring, never in the file, and nothing here waits for the keyring: they are empty until `fetchPasswords` has
/// brought them in, so a run that never logs in never asks for it to be unlocked.
class NetPrefClass : public MailSettings {
public:
    NetPrefClass();

    /// A file that is missing or damaged changes nothing. Passwords found in it move to the keyring; once they are
    /// there, `gNetPrefFile` is rewritten without them. Any other file stays as it is.
    void Read(const QString& file);
    void Read();

    /// Adds the current values to their lists and replaces the file. A failure is told, once a run.
    void Write(const QString& file);
    void Write();

    /// Reads `gNetPrefFile` afresh, so that a window shows what the other program has saved since. A missing or
    /// damaged file changes nothing.
    void Refresh();

    /// One change of the file that both programs share, made under its lock: the file is read afresh, `change` is
    /// applied and the file written, so that neither program undoes what the other saved. When the file cannot be
    /// written, the change holds in memory and the failure is told, once a run.
    void Update(const QString& file, const std::function<void(MailSettings&)>& change);
    void Update(const std::function<void(MailSettings&)>& change);

    /// Fills the empty password fields from the keyring, as far as there is one. Whenever a password has come in,
    /// `arrived` is called, unless `context` is gone.
    void fetchPasswords(QObject* context, const std::function<void()>& arrived);

private:
    void fillEmptyPasswords();

    PasswordCache m_passwords;
};

namespace NetPrefModule {

/// At start-up: makes the settings' folder and reads them, or carries an older file over. A second call does nothing.
void InitNet();

/// Empty settings before `InitNet`.
NetPrefClass& gNetPref();

QString gNetPrefFile();

} // namespace NetPrefModule
