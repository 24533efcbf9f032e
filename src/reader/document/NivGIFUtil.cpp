#include "reader/document/NivGIFUtil.h"

#include "platform/Literals.h"
#include "platform/Picture.h"

#include <QPainter>

namespace reader::NivGIFUtil {

Animation::Animation(QByteArray gif)
    : m_frames(std::move(gif))
{}

QImage Animation::nextPicture()
{
    const std::optional<GifFrame> frame = m_frames.nextFrame();
    if (!frame)
        return {};
    // An opaque frame that covers an opaque composite whole is the composite that drawing it would make, without the
    // copy of the one before, which goes before the frame is converted.
    const bool replaces = !m_composite.hasAlphaChannel() && frame->mask.isNull() && frame->position.isNull()
                          && frame->picture.size() == m_composite.size();
    if (replaces)
        m_composite = {};
    QImage picture = Combine(frame->picture, frame->mask);
    if (m_composite.isNull()) {
        m_composite = std::move(picture);
    } else {
        QPainter painter(&m_composite);
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.drawImage(frame->position, picture);
    }
    return m_composite;
}

Result<qint64> checkSize(const QByteArray& gif)
{
    const GifOutline outline = outlineOfGif(gif, platform::kMostAnimationFrames);
    const qint64 shown = outline.frames * outline.first.width() * outline.first.height();
    if (outline.frames == 0 && outline.tooLarge)
        return Failure{u"画像が大きすぎます。"_s};
    if (outline.frames > platform::kMostAnimationFrames)
        return Failure{u"アニメーションのコマが多すぎます。%1 コマまでです。"_s.arg(platform::kMostAnimationFrames)};
    if (outline.pixels > platform::kMostAnimationPixels)
        return Failure{u"アニメーションの画素が多すぎます。全コマ合わせて %1 画素までです。"_s.arg(
            platform::countText(platform::kMostAnimationPixels))};
    if (shown > platform::kMostAnimationPixels)
        return Failure{u"アニメーションの画素が多すぎます。最初のコマの画素数とコマ数の積は %1 画素までです。"_s.arg(
            platform::countText(platform::kMostAnimationPixels))};
    return outline.frames;
}

QImage Combine(const QImage& picture, const QImage& mask)
{
    // An opaque frame stays without an alpha channel, which spares a copy of every large frame as it is flattened.
    return mask.isNull() ? picture.convertToFormat(QImage::Format_RGB32) : platform::withMask(picture, mask);
}

QImage GetPicture(const QByteArray& gif, int n)
{
    Animation animation(gif);
    QImage picture;
    for (int k = 0; k <= n; ++k) {
        picture = animation.nextPicture();
        if (picture.isNull())
            break;
    }
    return picture;
}

} // namespace reader::NivGIFUtil
