/*
 * Boils one page of a document down to a single string, its fields set off by slashes. The public
 * `summaryOf` picks the part of `Contents` that the edit type uses, hands the composite ones to an
 * overload and joins the simple ones itself. An empty field keeps its slash, so a bookmark without
 * a title gives "/" and the address.
 */
#include "maker/persist/Summary.h"

#include "maker/document/Choices.h"
#include "mobile/VodafoneModule.h"
#include "platform/Literals.h"

namespace maker {
namespace {

QString joined(const QStringList& fields)
{
    return fields.join(u'/');
}

QString summaryOf(const AddressContent& entry)
{
    return joined({entry.name, entry.reading, entry.phones, entry.mails, entry.postalAddress, entry.memo});
}

QString summaryOf(const FileContent& content)
{
    // The options are row numbers, and `at` needs each of them to lie within its list of choices.
    const ContentOptions& options = content.options;
    return joined({content.original.type, choices::contentTypes().at(options.type), choices::scales().at(options.scale),
                   choices::colourModes().at(options.colourMode), choices::qualities().at(options.quality)})
           + u"..."_s;
}

/// The format has no separator between the two parameters.
QString summaryOf(const AppliContent& content)
{
    // With the parameters a=1 and b=2 the string ends in "a/1b/2....": the first value and the
    // second name share one field.
    const auto& [firstName, firstValue] = content.parameters[0];
    const auto& [secondName, secondValue] = content.parameters[1];
    return joined({content.adfUrl, content.command, firstName, firstValue + secondName, secondValue}) + u"...."_s;
}

QString summaryOf(const VodafoneClass& content)
{
    QStringList fields;
    for (const VodafoneItem& item : content.items)
        fields << VodafoneModule::GetVodafoneDataTypeName(item.type);
    // A granted permission negates to false and takes row 0 of its list; a refused one takes row
    // 1.
    fields << choices::savePermissions().at(!content.canSaveAll)
           << choices::transferPermissions().at(!content.canTransAll)
           << choices::savePermissions().at(!content.canSaveMedia)
           << choices::transferPermissions().at(!content.canTransMedia);
    return joined(fields) + u"..."_s;
}

} // namespace

QString summaryOf(EditType type, const Contents& contents)
{
    switch (type) {
    case EditType::FreeText:
        return contents.freeText.text;
    case EditType::Address:
        return summaryOf(contents.address);
    case EditType::Bookmark:
        return joined({contents.bookmark.title, contents.bookmark.url});
    case EditType::Mail:
        return joined({contents.mail.to, contents.mail.subject, contents.mail.body});
    case EditType::Content:
        return summaryOf(contents.file);
    case EditType::Appli:
        return summaryOf(contents.appli);
    case EditType::VodafoneData:
        return summaryOf(contents.vodafone);
    }
    Q_UNREACHABLE();
}

} // namespace maker
