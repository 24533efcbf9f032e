#include "platform/Bundle.h"

#include "platform/Literals.h"

#include <QCoreApplication>

namespace platform {
namespace {

QString picturePath(const QString& name)
{
    return bundleFolder().filePath(u"Pictures/%1.png"_s.arg(name));
}

} // namespace

QDir bundleFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u"/../Resources"_s);
}

QImage bundlePicture(const QString& name)
{
    return QImage(picturePath(name));
}

QImage sharpBundlePicture(const QString& name)
{
    return bundlePicture(name + u"@2x"_s);
}

QIcon bundleIcon(const QString& name)
{
    return QIcon(picturePath(name));
}

} // namespace platform
