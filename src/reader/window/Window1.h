#pragma once

#include "controls/DragAndDrop.h"
#include "controls/Window.h"
#include "controls/WindowList.h"
#include "platform/RunState.h"
#include "reader/document/ResultDocument.h"
#include "reader/window/DecodeHost.h"
#include "reader/window/PictureReading.h"

#include <deque>

class PagePanel;
class QMimeData;
class QTimer;

namespace reader {

class DecodeToolbar;
class FitIWClass;
class PartListPage;
class ResultPanel;
class SymbolInfoPage;

/// The decode window: takes pictures, and shows what its document makes of them. Once it holds a complete set, a
/// further file or picture opens a window of its own, and so do the pictures that come after it from the same file,
/// folder or drop; those of them that repeat a part of a set that they have just completed are passed over. Left
/// without a picture or a file for a second, it shows a sample. Files are read beside the event thread, one source
/// after the other, and so are pasted and captured pictures: a picture given meanwhile waits for those before it.
class Window1 : public Window {
    Q_OBJECT

public:
    explicit Window1(DecodeHost& host);
    ~Window1() override;

    /// A picture that comes from no file, such as a capture; the window keeps the file that it has.
    void DecodeQRcode(const QImage& picture);
    /// Every picture in a file. A file that gives none is refused in the result field, with the reason.
    void DecodeQRcode(const QString& file);
    /// Asks for a file or, while Alt is held, for a folder.
    void DecodeQRcode();

    /// A file, or each file of a folder; a file in a folder that holds no picture of any type is passed over.
    void decodeFilesAt(const QString& path);

    /// Whether files are read for the window, or wait to be.
    bool isReading() const { return m_run != nullptr || !m_waiting.empty(); }
    /// Stops the reading, and drops the sources that wait.
    void stopReading();

    void ScreenShot();
    /// Decodes the picture on the clipboard, or says why it cannot; the window keeps the file that it has.
    void pastePicture();
    void pasteFiles(const QMimeData& data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    void connectControls();
    void addCommands();

    struct Run;
    using Source = ReadSource;
    void Event_DropObject(const controls::Dropped& dropped);
    void read(Source source);
    void readNext();
    void takeSteps(std::vector<ReadStep>& steps);
    void endReading();
    void refuseFile(Run& run, const QString& file, const QString& reason);
    static void showRun(Run& run);
    void takeSymbols(Run& run, const Result<std::vector<QRCodeDataClass>>& symbols, const QImage& picture);
    void takeSymbol(Run& run, const Result<QRCodeDataClass>& record, const QImage& picture);
    Window1* windowFor(Run& run, const QRCodeDataClass* record);
    void take(const Result<QRCodeDataClass>& record, const QImage& picture, const std::optional<QString>& file);
    void refuse(const QString& message);
    void setSource(const QString& file);
    /// Shows what the pictures taken since the last time have made of the window.
    void showTaken();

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

    DecodeHost& m_host;
    ResultDocument m_document;
    /// What was taken and not yet shown: whether the document changed, and the failure that came last, if it did.
    bool m_documentTaken = false;
    std::optional<std::pair<QString, QImage>> m_failureTaken;

    PictureReading m_reading;
    std::deque<Source> m_waiting;
    std::unique_ptr<Run> m_run; ///< Of the source that is read.
    ReadingBar* m_readingBar = nullptr;

    DecodeToolbar* Toolbar = nullptr;
    FitIWClass* ImageWell1 = nullptr;
    PagePanel* PartitionPP = nullptr;
    SymbolInfoPage* m_symbolInfo = nullptr;
    PartListPage* m_partList = nullptr;
    ResultPanel* ResultPP = nullptr;
    QTimer* PreviewTimer;
};

/// The open decode windows of a run, in the order of opening; the application object owns it.
struct DecodeWindowsState : RunState<DecodeWindowsState> {
    WindowList<Window1> windows;
};

/// The open decode windows. Its target is the one that was activated last.
inline WindowList<Window1>& gDecodeWindows()
{
    return DecodeWindowsState::current().windows;
}

/// The decode window that was activated last; null once that has closed.
inline Window1* gTw()
{
    return gDecodeWindows().target();
}

} // namespace reader
