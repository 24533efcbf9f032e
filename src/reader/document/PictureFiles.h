#pragma once

#include "platform/PictureCodec.h"
#include "reader/document/NivGIFUtil.h"

#include <QStringList>

namespace reader {

/// The regular files directly in a folder (links are followed), in order of name; any other path stands for itself.
QStringList filesAt(const QString& path);

/// The pictures in a file: one, or one for each frame of a GIF whose name ends in ".gif".
class PictureFile {
public:
    /// A still picture is decoded at once, under `watch`.
    explicit PictureFile(const QString& path, const platform::DecodeWatch& watch = {});

    /// Why the file gives no picture: it cannot be read, holds no picture or too large a one, or an animation beyond
    /// the limit of all its frames. Empty if it gives at least one.
    const QString& refusal() const { return m_refusal; }

    /// Whether it is refused for content that is no picture of any type, as a file beside pictures may well be.
    bool holdsOtherThanPictures() const { return m_otherContent; }

    /// Null after the last.
    QImage nextPicture();

    /// How many pictures there are at most.
    qint64 count() const { return m_count; }

private:
    void openAnimation(const QByteArray& bytes);

    QImage m_still;
    std::optional<NivGIFUtil::Animation> m_animation;
    QImage m_firstFrame;
    QString m_refusal;
    bool m_otherContent = false;
    qint64 m_count = 1;
};

} // namespace reader
