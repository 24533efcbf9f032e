#pragma once

#include <QImage>

#include <memory>
#include <optional>

struct GifFileType;

/// One image block of a GIF, as it is stored: not composed with the frames before it.
struct GifFrame {
    QImage picture; ///< Opaque.
    QImage mask;    ///< White where the frame is transparent, else black; null if it has no transparent colour.
    QPoint position;
};

/// Reads the frames of a GIF one after the other, so that only one is in memory at a time.
class GifReader {
public:
    explicit GifReader(QByteArray bytes);
    Q_DISABLE_COPY_MOVE(GifReader)

    /// Nothing after the last frame, and from the first one that is damaged or beyond the allocation limit.
    std::optional<GifFrame> nextFrame();

private:
    struct Closer {
        void operator()(GifFileType* gif) const;
    };

    static int supplyBytes(GifFileType* gif, quint8* target, int count);

    QByteArray m_bytes;
    QByteArrayView m_rest;
    std::unique_ptr<GifFileType, Closer> m_gif;
};
