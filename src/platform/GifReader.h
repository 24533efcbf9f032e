#pragma once

#include <QImage>

#include <limits>
#include <memory>
#include <optional>

struct GifFileType;

/// One image block of a GIF, as it is stored: not composed with the frames before it.
struct GifFrame {
    QImage picture; ///< Opaque.
    QImage mask;    ///< White where the frame is transparent, else black; null if it has no transparent colour.
    QPoint position;
};

/// The frames of a GIF as far as `GifReader` reads them, told by their descriptions alone.
struct GifOutline {
    qint64 frames = 0;
    QSize first;           ///< The size of the first frame; empty if there is none.
    qint64 pixels = 0;     ///< Of all frames, each at its own size.
    bool tooLarge = false; ///< Whether it ends at a frame beyond the allocation limit.
};

/// The outline of the first `mostFrames` frames and of one more, if there is one, so that an animation with too many
/// frames is told as soon as it shows that many.
GifOutline outlineOfGif(const QByteArray& bytes, qint64 mostFrames = std::numeric_limits<qint64>::max() - 1);

/// Reads the frames of a GIF one after the other, so that only one is in memory at a time.
class GifReader {
public:
    explicit GifReader(QByteArray bytes);
    Q_DISABLE_COPY_MOVE(GifReader)

    /// Nothing after the last frame, and from the first one that is damaged or beyond the allocation limit.
    std::optional<GifFrame> nextFrame();

    /// The size of the next frame, whose pixels are passed over unread; otherwise as `nextFrame`.
    std::optional<QSize> skipFrame();

    /// Whether the reading ended at a frame beyond the allocation limit.
    bool metTooLargeFrame() const { return m_tooLarge; }

private:
    struct Closer {
        void operator()(GifFileType* gif) const;
    };

    template <typename Frame>
    std::optional<Frame> next(std::optional<Frame> (*readImage)(GifFileType*, int));

    static int supplyBytes(GifFileType* gif, quint8* target, int count);

    QByteArray m_bytes;
    QByteArrayView m_rest;
    std::unique_ptr<GifFileType, Closer> m_gif;
    bool m_tooLarge = false;
};
