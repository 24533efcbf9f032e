/*
 * Looks up texts by language in JSON files that are read on first use and then kept in memory. A
 * lookup goes from the full language name to the bare language, then to the caller's fallback.
 */
#include "platform/Localization.h"

#include "platform/Bundle.h"
#include "platform/Files.h"
#include "platform/Literals.h"

#include <QJsonDocument>
#include <QLocale>

QString Localization::text(const QString& key, const QString& fallback, const QString& language)
{
    const QString wanted = language.isEmpty() ? QLocale().name().replace(u'_', u'-') : language;
    // For "pt-BR" this tries pt-BR.json, then pt.json.
    for (const QString& candidate : {wanted, wanted.section(u'-', 0, 0)}) {
        if (const QJsonValue text = textsOf(candidate).value(key); text.isString())
            return text.toString();
    }
    return fallback;
}

const QJsonObject& Localization::textsOf(const QString& language)
{
    auto texts = m_languages.find(language);
    if (texts == m_languages.end()) {
        // An unreadable file gives an empty object, which is kept too and not read again.
        const QByteArray json = platform::readFile(m_folder.filePath(language + u".json"_s)).valueOr({});
        texts = m_languages.insert(language, QJsonDocument::fromJson(json).object());
    }
    return *texts;
}

QString platform::localizedString(const QString& key, const QString& fallback, const QString& language)
{
    static Localization bundled(bundleFolder().filePath(u"Localizations"_s));
    return bundled.text(key, fallback, language);
}
