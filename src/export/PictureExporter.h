#pragma once

#include "platform/PictureCodec.h"

/// Writes the files of one export: enlarged without smoothing, with a creator code and an icon of their picture.
struct PictureExporter {
    PictureType type = PictureType::Tiff;
    PictureOptions options;
    int zoom = 1;
    QString creator;

    /// A null picture stands for one that was too large to make.
    Result<> SaveAsFormatPicture(const QString& path, const QImage& picture) const;

    /// An animation, whatever `type` is. `delay` is in hundredths of a second.
    Result<> SaveQRAsGIFPicture(const QString& path, const QList<QImage>& cells, int delay) const;

    QImage GetZoomUpPic(const QImage& picture) const;
};

namespace exporting {

/// `name` as a file of that type is called: it cannot lead into another folder, and, GIF aside, has "~" for "〜".
QString writtenName(QString name, PictureType type);

} // namespace exporting
