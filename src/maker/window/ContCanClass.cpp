/*
 * Turns the imported file into the payload data and a preview of them. `setOriginal` only stores
 * the file and its picture; `mData` and the shown preview stay as they were until `MakePicData`
 * runs with the current options.
 */
#include "maker/window/ContCanClass.h"

#include "platform/Literals.h"

namespace maker {

ContCanClass::ContCanClass(QWidget* parent)
    : FitCanClass(parent)
{
    mNoZoom = true;
    mExpBackColor = Qt::black;
}

void ContCanClass::setOriginal(const ContentFile& file)
{
    m_original = file;
    mOrgPic = previewOf(file);
}

QString ContCanClass::MakePicData(const ContentOptions& options)
{
    // The popup's other rows are no picture types, and leave the last one in force.
    if (options.type == ContentOptions::kGifRow)
        mExpType = PictureType::Gif;
    else if (options.type == ContentOptions::kJpegRow)
        mExpType = PictureType::Jpeg;

    // Each making starts from the original picture, so losses do not add up over repeated changes.
    m_data = options.useOriginal ? withTrueType(m_original) : reencoded(mOrgPic, mExpType, options);
    SetPic(options.useOriginal ? mOrgPic : previewOf(m_data), false);
    if (stkPic().isNull())
        return {};
    return u"%1byte / %2 x %3 pixels"_s.arg(m_data.bytes.size()).arg(stkPic().width()).arg(stkPic().height());
}

} // namespace maker
