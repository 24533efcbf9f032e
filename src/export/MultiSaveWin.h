#pragma once

#include "controls/Window.h"
#include "helpers/ExportSettings.h"
#include "platform/PictureType.h"
#include "platform/Result.h"

#include <optional>

class AnimationPage;
class FolderPage;
class PagePanel;
class SheetPage;
struct PictureExporter;

/// The modal window through which both programs save the symbols of a set: as numbered files, as one sheet, or as an
/// animated GIF.
class MultiSaveWin : public Dialog {
    Q_OBJECT

public:
    /// Shows the window until it closes, and gives the folder or file that was saved, if any. `settings` take what the
    /// window showed last, also after Cancel. A list that is empty or lacks a picture only beeps.
    ///
    /// `symbols` are at one pixel a module, `name` is what a save dialog offers, and `backColor` surrounds each symbol.
    static std::optional<QString> StartShow(QWidget* parent, ExportSettings& settings, const QList<QImage>& symbols,
                                            const QString& name, const QColor& backColor = Qt::white);

private:
    MultiSaveWin(QWidget* parent, const ExportSettings& settings, const QList<QImage>& cells, QString name);

    void buildForm(const ExportSettings& settings, const QList<QImage>& cells);
    void store(ExportSettings& settings) const;
    void SaveTypeRB_Action(int saveType);
    void ZoomPM_Change();
    PictureType fileType() const;

    void DoSave();
    void saveFolder(PictureExporter exporter);
    void saveSheet(PictureExporter exporter);
    void saveAnimation(const PictureExporter& exporter);
    std::optional<QString> askFile();
    bool askOptions(PictureExporter& exporter);
    void finish(const QString& path, const Result<>& written);

    GroupBox* SaveTypeGB = nullptr;
    QList<QRadioButton*> SaveTypeRB;
    QComboBox* ZoomPM = nullptr;
    PagePanel* SaveSettingPP = nullptr;
    QComboBox* FileTypePM = nullptr;
    FolderPage* m_folderPage = nullptr;
    SheetPage* m_sheetPage = nullptr;
    AnimationPage* m_animationPage = nullptr;

    QString fname;
    QString m_creator;
    std::optional<QString> mFile;
};
