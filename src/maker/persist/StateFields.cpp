#include "maker/persist/StateFields.h"

#include "maker/document/Choices.h"

namespace maker {
namespace {

void transferTexts(FieldStream& stream, std::initializer_list<QString*> texts)
{
    for (QString* text : texts)
        stream.text(*text);
}

void transfer(FieldStream& stream, AddressContent& entry)
{
    transferTexts(stream,
                  {&entry.name, &entry.reading, &entry.phones, &entry.mails, &entry.postalAddress, &entry.memo});
}

void transfer(FieldStream& stream, FileContent& content)
{
    stream.text(content.original.type);
    stream.bytes(content.original.bytes);
    stream.choice(content.options.type, choices::contentTypes().size());
    stream.choice(content.options.scale, choices::scales().size());
    stream.choice(content.options.colourMode, choices::colourModes().size());
    stream.choice(content.options.quality, choices::qualities().size());
    stream.flag(content.options.useOriginal);
}

void transfer(FieldStream& stream, AppliContent& content)
{
    transferTexts(stream, {&content.adfUrl, &content.command});
    for (auto& [name, value] : content.parameters)
        transferTexts(stream, {&name, &value});
}

void transfer(FieldStream& stream, VodafoneItem& item)
{
    auto type = static_cast<qint32>(item.type);
    stream.number(type);
    item.type = static_cast<VodafoneItemType>(type);

    // The data carry their own length, which is the one that counts.
    qint32 size = item.size();
    stream.number(size);
    stream.bytes(item.data);
}

void transfer(FieldStream& stream, VodafoneClass& content)
{
    for (bool* allowed : {&content.canSaveAll, &content.canTransAll, &content.canSaveMedia, &content.canTransMedia}) {
        bool forbidden = !*allowed;
        stream.choice(forbidden, choices::savePermissions().size());
        *allowed = !forbidden;
    }

    constexpr qsizetype kEmptyItemSize = 3 * sizeof(qint32);
    qint32 count = content.items.size();
    stream.count(count, kEmptyItemSize);
    content.items.resize(count);
    for (VodafoneItem& item : content.items)
        transfer(stream, item);
}

} // namespace

void transferSettings(FieldStream& stream, SymbolSettings& settings)
{
    Division& division = settings.division;
    stream.choice(settings.level, choices::levels().size());
    stream.choice(settings.mask, choices::masks().size());
    stream.choice(division.undividedVersion, choices::undividedVersions().size());
    stream.choice(division.largestVersion, choices::versions().size());
    stream.choice(division.symbolCount, choices::symbolCounts().size());
    stream.choice(division.dividedVersion, choices::versions().size());

    auto type = static_cast<qint32>(division.mSepaType);
    stream.number(type);
    division.mSepaType = type >= 0 && type < kDivisionTypeCount ? DivisionType(type) : DivisionType::BeyondVersion;
}

void transferPage(FieldStream& stream, EditType type, Contents& contents)
{
    switch (type) {
    case EditType::FreeText:
        return stream.text(contents.freeText.text);
    case EditType::Address:
        return transfer(stream, contents.address);
    case EditType::Bookmark:
        return transferTexts(stream, {&contents.bookmark.title, &contents.bookmark.url});
    case EditType::Mail:
        return transferTexts(stream, {&contents.mail.to, &contents.mail.subject, &contents.mail.body});
    case EditType::Content:
        return transfer(stream, contents.file);
    case EditType::Appli:
        return transfer(stream, contents.appli);
    case EditType::VodafoneData:
        return transfer(stream, contents.vodafone);
    }
}

EditType editTypeOf(qint32 stored)
{
    return stored >= 0 && stored < kEditTypeCount ? EditType(stored) : EditType::FreeText;
}

} // namespace maker
