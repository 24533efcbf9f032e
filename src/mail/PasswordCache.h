#pragma once

#include "platform/CredentialStore.h"

#include <QMap>
#include <QSet>

#include <memory>

/// The passwords that this run has seen, in front of a keyring that may be slow, locked or missing. It answers at
/// once, and troubles the keyring only for what is new: each key is read at most once a run, and once the keyring has
/// refused a request, be it for want of a keyring or because the user declined to make or unlock one, it is asked
/// nothing more, and the passwords last for the run alone.
class PasswordCache {
public:
    explicit PasswordCache(std::unique_ptr<CredentialStore> store);

    /// Empty if there is none, or if it has been neither fetched nor set.
    QString password(const QString& key) const { return m_passwords.value(key); }
    /// The keys that have been fetched or set.
    QStringList keys() const { return m_passwords.keys(); }

    /// Reads the keys not yet asked for, and calls `arrived` for each that comes.
    void fetch(QStringList keys, const std::function<void()>& arrived);

    /// Sets passwords by their keys. An empty one leaves the keyring if it was known; one that was never fetched is
    /// left alone. `stored` is called once the keyring has confirmed every password set so far, if this call gave it
    /// any to take.
    void set(const QMap<QString, QString>& passwords, const std::function<void()>& stored = {});

    /// Whether the keyring has refused a request of this run.
    bool refused() const { return m_refused; }
    /// Calls `told` when the keyring first refuses a request, or at once if it has; an earlier `told` is dropped.
    void whenRefused(std::function<void()> told);

private:
    void readEach(QStringList keys, const std::function<void()>& arrived);
    void refuse();

    std::unique_ptr<CredentialStore> m_store;
    QMap<QString, QString> m_passwords;
    QSet<QString> m_asked;   ///< Read, or being read.
    QSet<QString> m_unsaved; ///< The keyring has yet to confirm these.
    bool m_refused = false;
    std::function<void()> m_whenRefused;
};
