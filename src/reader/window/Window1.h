#pragma once

#include "controls/DragAndDrop.h"
#include "controls/Window.h"
#include "reader/document/ResultDocument.h"

class PagePanel;
class QMimeData;
class QTimer;

namespace reader {

class App;
class DecodeToolbar;
class FitIWClass;
class PartListPage;
class ResultPanel;
class SymbolInfoPage;

/// The decode window: takes pictures, and shows what its document makes of them. Once it holds a complete set, a
/// further file or picture opens a window of its own, and so do the pictures that come after it from the same file,
/// folder or drop; those of them that repeat a part of a set that they have just completed are passed over. Left
/// without a picture or a file for a second, it shows a sample.
class Window1 : public Window {
    Q_OBJECT

public:
    explicit Window1(App& app);

    /// A picture that comes from no file, such as a capture; the window keeps the file that it has.
    void DecodeQRcode(const QImage& picture);
    /// Every picture in a file. A file that gives none is refused in the result field, with the reason.
    void DecodeQRcode(const QString& file);
    /// Asks for a file or, while Alt is held, for a folder.
    void DecodeQRcode();

    /// A file, or each file of a folder; a file in a folder that holds no picture of any type is passed over.
    void decodeFilesAt(const QString& path);

    void ScreenShot();
    /// Decodes the picture on the clipboard, or says why it cannot; the window keeps the file that it has.
    void pastePicture();
    void pasteFiles(const QMimeData& data);

private:
    void buildForm();
    void connectControls();
    void addCommands();

    struct Run;
    void Event_DropObject(const controls::Dropped& dropped);
    void decodeFilesAt(Run& run, const QString& path);
    /// Whether the file was decoded or refused; false for one that a folder holds beside its pictures.
    bool decodeFile(Run& run, const QString& file);
    void refuseFile(Run& run, const QString& file, const QString& reason);
    void decodePicture(Run& run, const QImage& picture);
    void takeSymbol(Run& run, const Result<QRCodeDataClass>& record, const QImage& picture);
    Window1* windowFor(Run& run, const QRCodeDataClass* record);
    void take(const Result<QRCodeDataClass>& record, const QImage& picture, const std::optional<QString>& file);
    void refuse(const QString& message);
    void setSource(const QString& file);

    void showFailure(const QString& reason, const QImage& picture);
    void showDocument();
    void showSavedState();
    bool showsSymbols() const;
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
