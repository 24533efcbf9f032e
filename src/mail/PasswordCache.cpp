#include "mail/PasswordCache.h"

PasswordCache::PasswordCache(const QString& service)
    : m_store(service)
{}

void PasswordCache::fetch(QStringList keys, const std::function<void()>& arrived)
{
    keys.removeIf([this](const QString& key) { return m_passwords.contains(key); });
    if (keys.isEmpty())
        return;
    m_store.read(keys.first(), [this, keys, arrived](const Result<QString>& password) {
        if (!password)
            return;
        // A password that was set in the meantime is the newer one.
        if (!m_passwords.contains(keys.first())) {
            m_passwords.insert(keys.first(), *password);
            arrived();
        }
        fetch(keys, arrived);
    });
}

void PasswordCache::set(const QMap<QString, QString>& passwords, const std::function<void()>& stored)
{
    for (auto entry = passwords.begin(); entry != passwords.end(); ++entry) {
        if (entry.value() != password(entry.key())) {
            m_passwords.insert(entry.key(), entry.value());
            m_unsaved.insert(entry.key());
        }
    }
    for (const QString& key : std::as_const(m_unsaved)) {
        m_store.write(key, password(key), [this, key, written = password(key), stored](const Result<>& outcome) {
            if (outcome && written == password(key) && m_unsaved.remove(key) && m_unsaved.isEmpty() && stored)
                stored();
        });
    }
}
