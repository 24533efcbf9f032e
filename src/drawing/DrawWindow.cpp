/*
 * Joins a drawing document to the controls that edit, save, mail and export it. Buttons, menu
 * commands and drops end in the same few methods, and every new shape passes through addShape into
 * the document. The document answers with signals, from which the title, the modified mark and the
 * window's size follow. Methods that may lose a drawing return whether to go on, so that a
 * cancelled question or a failed save stops the caller.
 */
#include "drawing/DrawWindow.h"

#include "controls/BevelButton.h"
#include "controls/Dialogs.h"
#include "controls/DragAndDrop.h"
#include "controls/Keyboard.h"
#include "controls/Look.h"
#include "controls/WindowList.h"
#include "drawing/Backdrop.h"
#include "drawing/DrawCancelWindow.h"
#include "drawing/DrawMenuBar.h"
#include "drawing/DrawPrefModule.h"
#include "drawing/KatachiCanvas.h"
#include "drawing/OutputPanel.h"
#include "drawing/ShapeInspector.h"
#include "drawing/model/DrawingFormat.h"
#include "helpers/Icons.h"
#include "helpers/LumoLocalizeModule.h"
#include "platform/Files.h"
#include "platform/Literals.h"
#include "platform/Picture.h"

#include <QApplication>
#include <QCloseEvent>

#include <algorithm>

namespace drawing {
namespace {

using controls::Droppable;
using enum ShapeKind;

} // namespace

DrawWindow::DrawWindow(const Commands* programCommands, MailPicture mailPicture)
    : Window({540, 520})
    , m_document(*new DrawingDocument(DrawPrefModule::gDrawWorkFolder(), this))
    , m_output(m_document, this, std::move(mailPicture))
{
    setMinimumContentSize({540, 500});
    content()->setFont(controls::formFont(10));
    addToolRow();
    addPanels();
    setMenus(DrawMenuBar(), programCommands);
    AddMenuHandlers();
    // The window as a whole takes drawing files only; pictures and text are taken by the backdrop,
    // set up in addPanels.
    controls::acceptDrops(this, Droppable::Files, std::bind_front(&DrawWindow::takeDrop, this), isDrawingFile);

    connect(&m_document, &DrawingDocument::stateChanged, this, &DrawWindow::showState);
    connect(&m_document, &DrawingDocument::replaced, this, &DrawWindow::showWholeDrawing);
    // The settings of the last drawing, brought into the sliders' range, are where a new one starts.
    m_document.cancelCheck();
    // Called directly as well, so that the title is right even if nothing has signalled a change
    // yet.
    showState();
    DrawPrefModule::gDWL().add(this);
    kc->setFocus();
}

// Asks about every window before it closes the first. If the second of three is cancelled, all
// three stay open and the third is never asked about.
bool DrawWindow::closeAllForQuit()
{
    // A copy, since a file that is handed over during a question opens one more window.
    const auto windows = QList(DrawPrefModule::gDWL().windows());
    if (!std::ranges::all_of(windows, &DrawWindow::mayDiscard))
        return false;
    for (DrawWindow* window : windows) {
        // Keeps closeEvent from asking a second time.
        window->m_quitting = true;
        window->close();
    }
    return true;
}

// An empty name asks for a file, and a dismissed question gives false. The present drawing is
// replaced without a question, so a caller has to go through mayDiscard first, as takeDrop does.
bool DrawWindow::MyDataRead(const QString& file)
{
    const std::optional<QString> path = file.isEmpty() ? controls::askOpenFile(this, {drawingFileType()}) : file;
    if (!path)
        return false;
    const Result<> opened = m_document.open(*path);
    // A window that is not shown yet cannot carry the message, so the active one does.
    if (!opened)
        controls::showOpenFailure(isVisible() ? this : QApplication::activeWindow(), *path, opened.reason());
    return bool(opened);
}

bool DrawWindow::MyDataWrite()
{
    return m_document.mFile().isEmpty() ? saveAs() : saveTo(m_document.mFile());
}

void DrawWindow::closeEvent(QCloseEvent* event)
{
    if (!m_quitting && !askToSave()) {
        event->ignore();
        return;
    }
    // Reached only when the window really closes, so a cancelled close writes no settings.
    DrawPrefModule::gDrawPref().Write(DrawPrefModule::gDrawPrefFile());
}

void DrawWindow::addToolRow()
{
    // Letters of the kinds' English names that the menus and the captions of the window leave free.
    struct Tool {
        ShapeKind kind;
        char16_t key;
    };
    constexpr Tool kTools[] = {{Rectangle, u'R'}, {Ellipse, u'V'}, {Image, u'I'}, {Text, u'X'}};
    // The place moves right by its own width after each tool: 15, 75, 135, 195, which leaves 255
    // for the background button.
    Place place{15, 10, 60, 42};
    for (const Tool& tool : kTools) {
        const QString name = controls::memberName("KatachiButton", qToUnderlying(tool.kind));
        // The kind is captured by value, because `tool` is gone by the time of a click.
        connect(content()->addBevelButton(name, place, controls::withMnemonic(kindName(tool.kind), tool.key)),
                &BevelButton::clicked, this, [this, kind = tool.kind] { AddObject(kind); });
        place.left += place.width;
    }
    BevelButton* background =
        content()->addBevelButton("BevelButton1", place, controls::withMnemonic(u"背景色"_s, u'B'));
    connect(background, &BevelButton::clicked, this, [this] {
        kc->Haikei();
        m_document.armCheck();
    });
}

void DrawWindow::addPanels()
{
    auto* BackRect = m_backdrop = content()->add<Backdrop>("BackRect", {14, 59, 302, 322, Follow::Size}, m_document);
    kc = BackRect->canvas();
    controls::acceptDrops(BackRect->viewport(), Droppable::Files | Droppable::Picture | Droppable::Text,
                          [this](const controls::Dropped& dropped) {
                              // Asked at the moment of the drop, as the canvas may refuse at one
                              // time and not at another.
                              if (!kc->refusesDrops())
                                  takeDrop(dropped);
                          });

    m_inspector = content()->addPanel<ShapeInspector>("GroupBox1", m_document);

    auto* settings = content()->addPanel<OutputPanel>("GroupBox2", m_document, DrawPrefModule::gDrawPref());
    // The pointers are captured by value, since both are locals of this method.
    connect(BackRect, &Backdrop::resized, settings, [=] { settings->setRoom(BackRect->room()); });
    connect(settings, &OutputPanel::saveWanted, this, &DrawWindow::MyDataWrite);
    connect(settings, &OutputPanel::sendWanted, this, [this] { m_output.ShowSendMailWindow(); });
    connect(settings, &OutputPanel::exportWanted, this, [this] { m_output.ExportDrawPicture(); });
}

void DrawWindow::AddMenuHandlers()
{
    const auto needsSaving = [this] { return m_document.needsSaving(); };
    const auto hasTarget = [this] { return m_document.target() > 0; };
    // The helper refers to locals only while this method runs; the action that it builds holds its
    // own `this` and kind, and so can outlive the call.
    const auto adding = [&](ShapeKind kind) { return Command{[this, kind] { AddObject(kind); }, hasTarget}; };
    const auto arranging = [&](Order order) {
        return Command{[this, order] { m_document.ArrangeObjectOrder(order); }};
    };
    // With the focus outside the canvas, undo and copy stay enabled whatever the document or the
    // output would allow.
    const auto elsewhere = [this] { return menuBar()->focusedControl() != kc; };

    Commands& items = commands();
    items.add("FileClose", {[this] { close(); }});
    items.add("FileSave", {[this] { MyDataWrite(); }, needsSaving});
    items.add("FileSaveAs", {[this] { saveAs(); }});
    items.add("FileExport", {[this] { m_output.ExportDrawPicture(); }});
    items.add("FileSend", {[this] { m_output.ShowSendMailWindow(); }});
    items.add("EditUndo",
              {[this] { m_document.undo(); }, [this, elsewhere] { return elsewhere() || m_document.canUndo(); }});
    items.add("EditCopy",
              {[this] { m_output.copy(); }, [this, elsewhere] { return elsewhere() || m_output.canCopy(); }});
    items.add("CanvasNewRect", adding(Rectangle));
    items.add("CanvasNewOval", adding(Ellipse));
    items.add("CanvasNewImage", adding(Image));
    items.add("CanvasNewText", adding(Text));
    items.add("CanvasBackgroundColor", {[this] { kc->Haikei(); }, hasTarget});
    items.add("ObjectOrderToFront", arranging(Order::ToFront));
    items.add("ObjectOrderUp", arranging(Order::Up));
    items.add("ObjectOrderDown", arranging(Order::Down));
    items.add("ObjectOrderToBack", arranging(Order::ToBack));
    items.add("ObjectDelete", {[this] { m_document.DeleteObject(); }, hasTarget});
}

void DrawWindow::showState()
{
    const QString& file = m_document.mFile();
    setTitle(file.isEmpty() ? u"名称未設定"_s : platform::shownPath(QFileInfo(file).fileName()));
    setWindowFilePath(file);
    setWindowModified(m_document.isModified());
}

/// A drawing larger than the backdrop gets a window that shows it whole, as far as the screen holds that window.
void DrawWindow::showWholeDrawing()
{
    // With a room of 300 by 320, a drawing of 400 by 200 lacks 100 by 0. Cutting off negative
    // values keeps a small drawing from shrinking the window. Adding the rest to the window's size
    // relies on the backdrop growing along with it.
    const QSize missing = (m_document.drawing().size - m_backdrop->room()).expandedTo({0, 0});
    if (missing == QSize(0, 0))
        return;
    controls::growOnScreen(this, size() + missing);
}

bool DrawWindow::saveAs()
{
    const auto file = controls::askSaveFile(this, drawingFileType(), LumoLocalizeModule::kFileName_Untitled());
    // A dismissed question counts as not saved, which also holds back a close that asked for the
    // save.
    return file && saveTo(*file);
}

bool DrawWindow::saveTo(const QString& file)
{
    const Result<> saved = m_document.save(file);
    if (saved)
        NivUtil::AddIconPicture(file, kc->MakeResultPicture());
    else
        controls::showSaveFailure(this, file, saved.reason());
    return bool(saved);
}

/// True if the user lets the drawing go, saved or not.
bool DrawWindow::askToSave()
{
    // The question may concern a window that lies behind others, as when the program quits.
    controls::bringToFront(this);
    const DrawCancelWindow::Answer answer = DrawCancelWindow(this).StartShow();
    // Choosing to save is not enough: if the save fails or its file question is dismissed, the
    // result is false and the drawing stays.
    return answer == DrawCancelWindow::Answer::Save ? MyDataWrite() : answer == DrawCancelWindow::Answer::DoNotSave;
}

bool DrawWindow::mayDiscard()
{
    // Must come before isModified is read, so that whatever it still changes is counted.
    m_document.finishCheck();
    return !m_document.isModified() || askToSave();
}

void DrawWindow::AddObject(ShapeKind kind)
{
    if (kind != Image) {
        addShape(kind);
        return;
    }
    // Comes before the file question, so the inspector is set for an image even if no file is
    // chosen.
    m_inspector->presetShape(Image);
    if (const std::optional<QString> file = controls::askOpenFile(this))
        addPictureFile(*file);
}

void DrawWindow::addPictureFile(const QString& file)
{
    const Result<QImage> picture = platform::readPictureFile(file);
    // A file that cannot be read as a picture is reported and adds no shape.
    if (!picture)
        return controls::showOpenFailure(this, file, picture.reason());
    addShape(Image, QFileInfo(file).fileName(), *picture);
}

/// An image without a picture only presets the inspector.
void DrawWindow::addShape(ShapeKind kind, const QString& name, const QImage& picture)
{
    // A copy to be completed here; the document gets it only with the append at the end.
    Katachi shape = m_inspector->presetShape(kind);
    shape.pic = platform::flattened(picture);
    if (kind == Image && shape.pic.isNull())
        return;
    // A name from the caller wins: the file name of a picture, or the whole of a dropped text.
    // Without one the drawing supplies the next name for the kind.
    shape.name = name.isEmpty() ? m_document.drawing().nextName(kind) : name;
    shape.centreIn(m_document.drawing().size);
    m_document.append(shape);
}

// Files are taken in their order, so a picture listed before a drawing file goes into the present
// drawing, and one listed after it into the drawing just opened. Refusing to give up the present
// drawing ends the whole drop, including any files, picture or text still to come.
void DrawWindow::takeDrop(const controls::Dropped& dropped)
{
    for (const QString& file : dropped.files) {
        if (!isDrawingFile(file))
            addPictureFile(file);
        else if (mayDiscard())
            MyDataRead(file);
        else
            return;
    }
    if (!dropped.picture.isNull())
        addShape(Image, {}, dropped.picture);
    if (!dropped.text.isEmpty())
        addShape(Text, dropped.text);
}

} // namespace drawing
