#pragma once

#include <QDir>
#include <QHash>
#include <QJsonObject>

/// The localisations in one folder: for each language a file such as "ja.json" or "pt-BR.json", which holds one
/// object of keys and texts.
class Localization {
public:
    explicit Localization(const QDir& folder)
        : m_folder(folder)
    {}

    /// The text of `key` in `language`, or `fallback` if that is not carried. An empty language is the user's.
    QString text(const QString& key, const QString& fallback, const QString& language);

private:
    const QJsonObject& textsOf(const QString& language);

    QDir m_folder;
    QHash<QString, QJsonObject> m_languages;
};

namespace platform {

/// `Localization::text` of the bundle's folder "Localizations".
QString localizedString(const QString& key, const QString& fallback, const QString& language);

} // namespace platform
