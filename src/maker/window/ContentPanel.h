#pragma once

#include "maker/document/DocumentState.h"
#include "maker/window/EditPanel.h"

namespace maker {

class ContCanClass;

/// The page of a file for the phone: a picture, which may be scaled and encoded anew, a melody or a toruca card.
class ContentPanel : public EditPanel {
    Q_OBJECT

public:
    explicit ContentPanel(const Place& place);

    FileContent content() const;
    /// What is no picture can only be used as it is, whatever the options say.
    void setContent(const FileContent& content);

    /// The imported file, or what the options have made of it.
    const ContentFile& payloadFile() const;

    bool takesPicture(const QString& mimeType) const override;
    void PictureDataPasteToContent(const QString& mimeType, const QByteArray& data) override;

private:
    ContentOptions options() const;
    void applyOptions();
    void showPayloadType();
    void ContFileBB_Action();
    void takeFile(const ContentFile& file);

    QLabel* ContOrgTypeST;
    QCheckBox* ContUseOrgCB;
    QComboBox* ContTypePM;
    QLabel* ContSizeST;
    QComboBox* ContSizePM;
    QComboBox* ContModePM;
    QComboBox* ContQualityPM;
    ContCanClass* ContCan;
};

} // namespace maker
