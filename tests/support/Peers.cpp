/*
 * Hands pictures and files to ZXing and ImageMagick, and returns what they make of them in Qt's
 * types. A picture to scan is first put on white paper, then read as a QR code; ImageMagick runs
 * as the program `convert`, with a temporary folder for its output that goes away with the call.
 * Failure comes back as an empty result.
 */
#include "support/Peers.h"

#include "platform/Literals.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <ZXing/ReadBarcode.h>

namespace test {
namespace {

/// The picture enlarged and on white paper, as a camera would see it.
QImage printed(const QImage& picture)
{
    constexpr int kMargin = 24;
    // A picture 100 wide is tripled to 300, and the margins make the paper 348 wide; from 400 on
    // it keeps its size.
    const QSize size = picture.size() * (picture.width() < 400 ? 3 : 1);
    QImage paper(size.grownBy({kMargin, kMargin, kMargin, kMargin}), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(QRect({kMargin, kMargin}, size), picture);
    return paper.convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

std::optional<ScannedSymbol> scanWithZxing(const QImage& picture)
{
    if (picture.isNull())
        return std::nullopt;
    const QImage paper = printed(picture);
    // The view only borrows the pixels, so the paper must outlive it. QImage pads its rows to four
    // bytes, hence the explicit row length.
    const ZXing::ImageView view(paper.constBits(), paper.width(), paper.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(paper.bytesPerLine()));
    // A pure symbol, upright and alone, is tried first; the general search follows only if that
    // fails.
    for (const bool pure : {true, false}) {
        const auto hints = ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode).setIsPure(pure);
        const ZXing::Result result = ZXing::ReadBarcode(view, hints);
        if (!result.isValid())
            continue;
        return ScannedSymbol{
            .bytes = QByteArrayView(result.bytes().data(), std::ssize(result.bytes())).toByteArray(),
            .position = result.sequenceIndex(),
            .total = result.sequenceSize(),
            .parity = result.sequenceId().empty() ? -1 : std::stoi(result.sequenceId()),
        };
    }
    return std::nullopt;
}

QByteArray scannedBytes(const QImage& picture)
{
    return scanWithZxing(picture).value_or(ScannedSymbol()).bytes;
}

QByteArray writtenByImageMagick(const QStringList& arguments, const QString& extension)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(u"written."_s + extension);
    if (QProcess::execute(u"convert"_s, QStringList(arguments) << file) != 0)
        return {};
    QFile written(file);
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

QList<QImage> readWithImageMagick(const QString& path)
{
    const QTemporaryDir folder;
    // +adjoin gives each frame a file, and the padded numbers make the order by name that of the
    // frames: 002 comes before 010.
    if (QProcess::execute(u"convert"_s, {path, u"-depth"_s, u"8"_s, u"+adjoin"_s, folder.filePath(u"%03d.ppm"_s)}) != 0)
        return {};
    QList<QImage> frames;
    for (const QFileInfo& frame : QDir(folder.path()).entryInfoList(QDir::Files, QDir::Name))
        frames << QImage(frame.filePath()).convertToFormat(QImage::Format_RGB32);
    return frames;
}

} // namespace test
