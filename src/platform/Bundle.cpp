#include "platform/Bundle.h"

#include "platform/Literals.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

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
    // Left to detect the format, Qt would load every picture plug-in first.
    QImageReader reader(picturePath(name), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage sharpBundlePicture(const QString& name)
{
    return bundlePicture(name + u"@2x"_s);
}

QIcon bundleIcon(const QString& name)
{
    // Not QIcon(path), which first loads the MIME database and the icon plug-ins to learn what kind of file that is.
    QIcon icon(QPixmap::fromImage(bundlePicture(name)));
    if (qGuiApp->devicePixelRatio() > 1)
        icon.addPixmap(QPixmap::fromImage(sharpBundlePicture(name)));
    return icon;
}

} // namespace platform
