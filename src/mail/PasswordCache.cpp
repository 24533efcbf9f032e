/*
 * Answers password lookups from memory and passes only new keys and changed values to the keyring,
 * whose replies arrive through callbacks. Reads go one at a time, while the writes of one `set`
 * are all issued together. The first failed read or write ends both for the rest of the run.
 */
#include "mail/PasswordCache.h"

PasswordCache::PasswordCache(std::unique_ptr<CredentialStore> store)
    : m_store(std::move(store))
{}

void PasswordCache::fetch(QStringList keys, const std::function<void()>& arrived)
{
    // A key already set needs no read, since the value in memory is newer.
    keys.removeIf([this](const QString& key) { return m_passwords.contains(key) || m_asked.contains(key); });
    for (const QString& key : std::as_const(keys))
        m_asked.insert(key);
    readEach(keys, arrived);
}

/// One after the other, so that the user has to decline to unlock the keyring only once.
void PasswordCache::readEach(QStringList keys, const std::function<void()>& arrived)
{
    if (keys.isEmpty() || m_refused)
        return;
    const QString key = keys.takeFirst();
    m_store->read(key, [this, key, keys, arrived](const Result<QString>& password) {
        if (!password) {
            refuse();
            return;
        }
        // A password that was set in the meantime is the newer one.
        if (!m_passwords.contains(key)) {
            m_passwords.insert(key, *password);
            arrived();
        }
        readEach(keys, arrived);
    });
}

void PasswordCache::set(const QMap<QString, QString>& passwords, const std::function<void()>& stored)
{
    QStringList changed;
    for (auto entry = passwords.begin(); entry != passwords.end(); ++entry) {
        // An unknown key counts as empty here, so setting it to empty changes nothing and cannot
        // erase a keyring entry that was never fetched.
        if (entry.value() != password(entry.key())) {
            m_passwords.insert(entry.key(), entry.value());
            m_unsaved.insert(entry.key());
            changed << entry.key();
        }
    }
    if (m_refused)
        return;
    // Writes start only after every changed key is in `m_unsaved`. Otherwise a store that answers
    // at once could empty the set after the first key and call `stored` too early.
    for (const QString& key : std::as_const(changed)) {
        m_store->write(key, password(key), [this, key, written = password(key), stored](const Result<>& outcome) {
            if (!outcome)
                refuse();
            else if (written == password(key) && m_unsaved.remove(key) && m_unsaved.isEmpty() && stored)
                stored();
        });
    }
}

void PasswordCache::whenRefused(std::function<void()> told)
{
    m_whenRefused = std::move(told);
    if (m_refused)
        refuse();
}

void PasswordCache::refuse()
{
    m_refused = true;
    // Emptied before the call, so `told` runs once even if several outstanding writes fail.
    if (const std::function<void()> told = std::exchange(m_whenRefused, {}))
        told();
}
