#pragma once

#include "controls/Window.h"
#include "drawing/PictureOutput.h"
#include "drawing/model/DrawingDocument.h"

namespace controls {
struct Dropped;
}

namespace drawing {

class Backdrop;
class KatachiCanvas;
class ShapeInspector;

/// The window of one drawing, made with an empty drawing; whoever makes it shows it.
class DrawWindow : public Window {
    Q_OBJECT

public:
    /// `programCommands` serve New, Open, Preferences, About and Quit, and must outlive the window; `mailPicture`
    /// opens the program's compose window.
    DrawWindow(const Commands* programCommands, MailPicture mailPicture);

    /// Asks about each modified drawing, and then closes all drawing windows. If the user cancels, or a drawing cannot
    /// be saved, it closes none and gives false.
    static bool closeAllForQuit();

    const DrawingDocument& document() const { return m_document; }

    /// Replaces the drawing, without a question, by that of a file; asks for one if none is given. True if it was read.
    bool MyDataRead(const QString& file = {});

    /// Saves the drawing, and asks for a file if it has none. True if it was saved.
    bool MyDataWrite();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void addToolRow();
    void addPanels();
    void AddMenuHandlers();
    void showState();
    void showWholeDrawing();

    bool saveAs();
    bool saveTo(const QString& file);
    bool askToSave();
    bool mayDiscard();

    void AddObject(ShapeKind kind);
    void addPictureFile(const QString& file);
    void addShape(ShapeKind kind, const QString& name = {}, const QImage& picture = {});
    void takeDrop(const controls::Dropped& dropped);

    DrawingDocument& m_document; ///< A child that is made after the content, so that it outlives the panels.
    PictureOutput m_output;
    Backdrop* m_backdrop = nullptr;
    KatachiCanvas* kc = nullptr;
    ShapeInspector* m_inspector = nullptr;
    bool m_quitting = false;
};

} // namespace drawing
