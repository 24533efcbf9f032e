#pragma once

#include "maker/document/ContentFile.h"
#include "maker/window/FitCanClass.h"

namespace maker {

/// The content page's preview. It holds the imported file, and shows what the phone will get of it.
class ContCanClass : public FitCanClass {
    Q_OBJECT

public:
    explicit ContCanClass(QWidget* parent = nullptr);

    const ContentFile& original() const { return m_original; }
    /// Shows at the next `MakePicData`.
    void setOriginal(const ContentFile& file);

    /// Makes `mData` and the preview from that file. Gives the line that tells their sizes; empty without a preview.
    QString MakePicData(const ContentOptions& options);

    /// What goes into the payload.
    const ContentFile& mData() const { return m_data; }

private:
    ContentFile m_original;
    QImage mOrgPic;
    PictureType mExpType = PictureType::Gif;
    ContentFile m_data;
};

} // namespace maker
