/*
 * Writes what a symbol carried to files: a text, the body of a content, or a list of items. An
 * export derives file type and extension from the data, asks the user for a place and passes the
 * bytes to `write`, which also tells of a failure. Where no place is given, nothing is written.
 * Several items share one question, for a folder.
 */
#include "reader/window/ResultExports.h"

#include "controls/Dialogs.h"
#include "helpers/Icons.h"
#include "reader/filetypes/FileTypes.h"

#include <QDir>

namespace reader {
namespace {

struct FileKind {
    FileType type;
    QString extension;
};

FileKind kindOf(const ZivoriContentClass& content)
{
    using namespace FileTypes;
    for (const FileKind& kind :
         {FileKind{pImageGif, u".gif"_s}, {pImageJpeg, u".jpeg"_s}, {pApplicationXMld, u".mld"_s}}) {
        if (kind.type.Name.compare(content.Type, Qt::CaseInsensitive) == 0)
            return kind;
    }
    // A content of another type is still offered for saving, under the base name without an
    // extension.
    return {};
}

FileKind kindOf(const VodafoneItem& item)
{
    switch (item.type) {
    case VodafoneItemType::HiddenUrl:
    case VodafoneItemType::Text:
        return {FileTypes::pText, u".txt"_s};
    case VodafoneItemType::Smd:
        return {FileTypes::pVodafoneSmd, u".smd"_s};
    case VodafoneItemType::Smaf:
        return {FileTypes::pVodafoneSmaf, u".mmf"_s};
    case VodafoneItemType::Png:
        return {FileTypes::pImagePng, u".png"_s};
    case VodafoneItemType::Jpeg:
        return {FileTypes::pImageJpeg, u".jpg"_s};
    case VodafoneItemType::Eva:
        return {FileTypes::pVodafoneEva, u".nva"_s};
    default:
        // Other items are exported too, as plain bytes.
        return {FileTypes::pApplicationBinary, u".bin"_s};
    }
}

QString numbered(qsizetype index, const QString& baseName)
{
    // Pads to three digits and cuts nothing off: 7 gives `007`, and 1234 stays `1234`.
    return QString::number(index).rightJustified(3, u'0') + baseName;
}

bool write(QWidget* parent, const QString& path, const QByteArray& bytes, const FileType& type)
{
    const Result<> written = platform::writeFile(path, bytes, type);
    if (!written)
        controls::showSaveFailure(parent, path, written.reason());
    return bool(written);
}

/// The file that was written, if any.
std::optional<QString> askAndWrite(QWidget* parent, const QByteArray& bytes, const FileKind& kind,
                                   const QString& baseName)
{
    const std::optional<QString> path = controls::askSaveFile(parent, kind.type, baseName + kind.extension);
    // The path comes back only after a successful write, so a caller may go on working with the
    // file.
    return path && write(parent, *path, bytes, kind.type) ? path : std::nullopt;
}

void writeItems(QWidget* parent, const QList<VodafoneItem>& items, const QDir& folder)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        // In a folder `memo`, the third item, if it is a PNG, becomes `002memo.png`.
        const QString name = numbered(i, folder.dirName()) + kindOf(items[i]).extension;
        if (!write(parent, folder.filePath(name), items[i].data, {}))
            return;
    }
}

} // namespace

void exportText(QWidget* parent, const QByteArray& text, const QString& baseName)
{
    askAndWrite(parent, text, {FileTypes::pGlyphwellText, u".txt"_s}, baseName);
}

void exportContent(QWidget* parent, const ZivoriContentClass& content, const QString& baseName)
{
    // The icon is added to the file itself, which therefore has to be written first.
    if (const std::optional<QString> path = askAndWrite(parent, content.Body, kindOf(content), baseName))
        NivUtil::AddIconPicture(*path, content.Pic);
}

void exportItems(QWidget* parent, const QList<VodafoneItem>& items, const QString& baseName)
{
    if (items.isEmpty())
        return;
    // A single item is numbered like the first of several, with `000`.
    if (items.size() == 1)
        askAndWrite(parent, items.first().data, kindOf(items.first()), numbered(0, baseName));
    else if (const std::optional<QString> folder = controls::askFolder(parent))
        writeItems(parent, items, *folder);
}

} // namespace reader
