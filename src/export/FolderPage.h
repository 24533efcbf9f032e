#pragma once

#include "export/ExportPage.h"
#include "platform/PictureType.h"

/// Saving each symbol as a numbered file: the naming rule, and the names that it gives.
class FolderPage : public ExportPage {
    Q_OBJECT

public:
    FolderPage(const Place& place, const QList<QImage>& cells, const ExportSettings& settings);

    void store(ExportSettings& settings) const override;
    void setFileType(PictureType type);

    /// The name of a cell's file, with its extension.
    QString fileName(int index) const;

private:
    void CalcExportPicSize() override;
    QString GetNumberingFileName(int index) const;
    void SetFileNameListBox();

    ExtEditFieldClass* FileNameEF;
    QComboBox* NumberTypePM;
    ExtEditFieldClass* NumberSpaceEF;
    ListBox* FileNameLB;
    QLabel* EachImageSizeST;
    PictureType m_type = PictureType::Tiff;
};
