#pragma once

#include "platform/CredentialStore.h"

#include <QMap>
#include <QSet>

/// The passwords that this run has seen, in front of a keyring that may be slow, locked or missing. It answers at
/// once, and troubles the keyring only for what is new.
class PasswordCache {
public:
    explicit PasswordCache(const QString& service);

    /// Empty if there is none, or if it has been neither fetched nor set.
    QString password(const QString& key) const { return m_passwords.value(key); }
    /// The keys that have been fetched or set.
    QStringList keys() const { return m_passwords.keys(); }

    /// Reads the keys not yet known, and calls `arrived` for each. It gives up at the first failure, so that the user
    /// has to decline to unlock the keyring only once.
    void fetch(QStringList keys, const std::function<void()>& arrived);

    /// Sets passwords by their keys. An empty one leaves the keyring if it was known; one that was never fetched is
    /// left alone. `stored` is called when the keyring has taken everything, if there was anything for it to take.
    void set(const QMap<QString, QString>& passwords, const std::function<void()>& stored = {});

private:
    CredentialStore m_store;
    QMap<QString, QString> m_passwords;
    QSet<QString> m_unsaved; ///< The keyring has yet to confirm these.
};
