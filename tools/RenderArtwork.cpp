// Renders one piece of artwork for the bundle.
// usage: render_artwork SOURCE.svg png|gif SCALE TARGET

#include "platform/Files.h"
#include "platform/Literals.h"
#include "platform/PictureCodec.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Draws the picture at its own size times the scale: 24 x 24 at scale 3 gives 72 x 72.
Result<QImage> render(const QString& source, int scale)
{
    QSvgRenderer renderer(source);
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    // A scale of zero or less gives a null image, so this catches it along with a file that is not
    // valid SVG.
    if (!renderer.isValid() || image.isNull())
        return Failure{u"not a picture that can be drawn"_s};
    // A new QImage has undefined contents, and the drawing need not cover every pixel.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

/// Unlike the platform's writer, this keeps the transparency.
Result<QByteArray> encodePng(const QImage& image)
{
    QBuffer buffer;
    // The buffer need not be opened first, since Qt's image writer opens a closed device itself.
    if (!image.save(&buffer, "PNG"))
        return Failure{u"cannot be encoded"_s};
    return buffer.data();
}

// Runs reading, encoding and writing in turn and passes on the first failure, so the target is
// written only once the bytes are complete. Any format other than "gif" is encoded as PNG.
Result<> convert(const QString& source, const QString& format, int scale, const QString& target)
{
    const Result<QImage> image = render(source, scale);
    if (!image)
        return image.failure();
    const Result<QByteArray> bytes =
        format == u"gif" ? platform::encodePicture(*image, PictureType::Gif) : encodePng(*image);
    if (!bytes)
        return bytes.failure();
    return platform::writeFile(target, *bytes);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5) {
        qCritical("usage: render_artwork SOURCE.svg png|gif SCALE TARGET");
        return 2;
    }
    // A scale that is not a number becomes 0 and is reported as a picture that cannot be drawn.
    if (const Result<> done = convert(arguments[1], arguments[2], arguments[3].toInt(), arguments[4]); !done) {
        qCritical("%s: %s", qPrintable(arguments[1]), qPrintable(done.reason()));
        return 1;
    }
    return 0;
}
