/*
 * Makes icon images of an exact size from pictures, icons and file type codes. The overload for
 * codes fetches an icon and hands it to the one for icons, while custom icons are composed
 * separately and attached to a file.
 */
#include "helpers/Icons.h"

#include "helpers/PictureFitting.h"
#include "platform/CustomIcon.h"
#include "platform/Picture.h"
#include "platform/SystemIcon.h"

#include <tuple>

namespace NivUtil {
namespace {

constexpr QSize kIconSize(platform::kCustomIconSize, platform::kCustomIconSize);
constexpr int kNearlySquare = 9;

QImage customIconOf(const QImage& picture)
{
    // The limit is in pixels, not a ratio: 100 by 92 is stretched to fill the icon, 100 by 90 is
    // centred.
    if (std::abs(picture.width() - picture.height()) <= kNearlySquare)
        return stretched(picture, kIconSize);

    QImage image = platform::newPicture(kIconSize);
    QImage mask = image;
    // Picture and mask have the same canvas size, so both calls find the same place and only the
    // border becomes transparent.
    DrawCenter(picture, image, Qt::black);
    DrawCenterPicFillMask(picture, mask);
    return platform::withMask(image, mask);
}

} // namespace

void AddIconPicture(const QString& path, const QImage& picture)
{
    if (!picture.isNull())
        std::ignore = platform::setCustomIcon(path, customIconOf(platform::flattened(picture)));
}

QImage GetToolbarIconNiv(const QImage& picture, const QImage& mask, int width, int height)
{
    const QSize size(width, height);
    if (picture.isNull())
        return platform::newPicture(size);
    const QImage image = stretched(picture, size);
    return mask.isNull() ? image : platform::withMask(image, stretched(mask, size));
}

QImage GetToolbarIconNiv(const QIcon& icon, int width, int height)
{
    const QImage member = icon.pixmap(width, height).toImage();
    // QIcon may give a smaller pixmap than asked for, hence the stretching afterwards.
    return member.isNull() ? member : stretched(member, {width, height});
}

QImage GetToolbarIconNiv(const QString& type, const QString& creator, int width, int height)
{
    return GetToolbarIconNiv(platform::systemIcon(type, creator), width, height);
}

} // namespace NivUtil
