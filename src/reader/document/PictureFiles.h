#pragma once

#include "reader/document/NivGIFUtil.h"

#include <QStringList>

namespace reader {

/// The regular files directly in a folder (links are followed), in order of name; any other path stands for itself.
QStringList filesAt(const QString& path);

/// The pictures in a file: one, or one for each frame of a GIF whose name ends in ".gif". A file that cannot be read as
/// a picture has none.
class PictureFile {
public:
    explicit PictureFile(const QString& path);

    /// Null after the last.
    QImage nextPicture();

private:
    QImage m_still;
    std::optional<NivGIFUtil::Animation> m_animation;
};

} // namespace reader
