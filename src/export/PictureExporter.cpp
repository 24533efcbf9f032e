/*
 * Enlarges pictures by the zoom, writes them, then marks the new file. Both save methods pass
 * their result through marked, so a failed write skips the creator code and icon, and its reason
 * reaches the caller.
 */
#include "export/PictureExporter.h"

#include "export/NivSaveAsGIFAnimetedClass.h"
#include "helpers/Icons.h"
#include "platform/FileCodes.h"
#include "platform/Literals.h"
#include "platform/Picture.h"

namespace {

Result<> marked(Result<> written, const QString& path, const QString& creator, const QImage& icon)
{
    if (written) {
        platform::setCreatorCode(path, creator);
        NivUtil::AddIconPicture(path, icon);
    }
    return written;
}

} // namespace

Result<> PictureExporter::SaveAsFormatPicture(const QString& path, const QImage& picture) const
{
    const QImage zoomed = GetZoomUpPic(picture);
    if (zoomed.isNull())
        return Failure{u"画像が大きすぎます。"_s};
    return marked(platform::writePictureFile(path, zoomed, type, options), path, creator, zoomed);
}

Result<> PictureExporter::SaveQRAsGIFPicture(const QString& path, const QList<QImage>& cells, int delay) const
{
    QList<QImage> frames;
    for (const QImage& cell : cells)
        frames << GetZoomUpPic(cell);
    // An empty list gives a null icon here instead of an invalid access, and Write then fails
    // before the icon is used. The icon is the first cell without zoom.
    return marked(NivSaveAsGIFAnimetedClass(path, frames, delay).Write(), path, creator, cells.value(0));
}

QImage PictureExporter::GetZoomUpPic(const QImage& picture) const
{
    return platform::enlarged(picture, zoom);
}

QString exporting::writtenName(QString name, PictureType type)
{
    // For a type other than GIF, a/b〜c becomes a_b~c; for GIF it becomes a_b〜c.
    name.replace(u'/', u'_').replace(QChar::Null, u'_');
    return type == PictureType::Gif ? name : name.replace(u'〜', u'~');
}
