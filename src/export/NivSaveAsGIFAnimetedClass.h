#pragma once

#include "platform/Result.h"

#include <QImage>
#include <QList>

/// Pictures as the frames of one animated GIF, each with a colour table of its own. The animation does not loop.
class NivSaveAsGIFAnimetedClass {
public:
    /// `delay` is in hundredths of a second; only its low 16 bits count.
    NivSaveAsGIFAnimetedClass(QString file, const QList<QImage>& frames, int delay);

    /// Replaces the file in one step. Fails without frames, or with a null one.
    Result<> Write() const;

private:
    QString mFile;
    QList<QImage> mPic;
    int mDelay;
};
