#pragma once

#include "controls/DragAndDrop.h"
#include "controls/Window.h"
#include "reader/document/ResultDocument.h"

class PagePanel;
class QTimer;

namespace reader {

class App;
class DecodeToolbar;
class FitIWClass;
class PartListPage;
class ResultPanel;
class SymbolInfoPage;

/// The decode window: takes pictures, and shows what its document makes of them. Once it holds a complete set, each
/// further file or picture opens a window of its own. Left without a picture for a second, it shows a sample.
class Window1 : public Window {
    Q_OBJECT

public:
    explicit Window1(App& app);

    /// A picture that comes from no file.
    void DecodeQRcode(const QImage& picture);
    /// Every picture in a file. A file that has none is passed over.
    void DecodeQRcode(const QString& file);
    /// Asks for a file or, while Alt is held, for a folder.
    void DecodeQRcode();

    /// A file, or each file of a folder.
    void decodeFilesAt(const QString& path);

    void ScreenShot();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildForm();
    void connectControls();
    void addCommands();

    void Event_DropObject(const controls::Dropped& dropped);
    void setSource(const QString& file);
    void decode(const QImage& picture);

    void showFailure(const QString& reason, const QImage& picture);
    void showDocument();
    void showSavedState();
    void ChangeResult();
    void SetZivoriSpecific(const ZivoriSpecificClass& payloads);
    ZivoriSpecificClass payloads() const;

    void DoTextExport();
    void DoExportContent();
    void DoExportVodafone();
    void DoSaveQRCodePicture();

    App& m_app;
    ResultDocument m_document;

    DecodeToolbar* Toolbar = nullptr;
    FitIWClass* ImageWell1 = nullptr;
    PagePanel* PartitionPP = nullptr;
    SymbolInfoPage* m_symbolInfo = nullptr;
    PartListPage* m_partList = nullptr;
    ResultPanel* ResultPP = nullptr;
    QTimer* PreviewTimer;
};

} // namespace reader
