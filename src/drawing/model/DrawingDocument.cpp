/*
 * Keeps an edited drawing together with its selection, its file state and one step of undo. Edits
 * change the drawing at once, restart a timer and emit signals for the views. When the timer runs
 * out, the check compares the drawing with the latest snapshot, shifts the snapshots if they
 * differ, writes a copy to the work folder and refreshes the modified mark. Opening and undoing
 * both swap in a whole drawing by the same route.
 */
#include "drawing/model/DrawingDocument.h"

#include "drawing/model/DrawingFormat.h"
#include "drawing/model/WorkFolder.h"
#include "helpers/AutomaticWrites.h"
#include "platform/Files.h"
#include "platform/Literals.h"

#include <algorithm>

namespace drawing {
namespace {

constexpr std::chrono::milliseconds kCheckDelay{500};

/// The number that shape `number` of `count` has after it was moved.
int numberAfter(Order order, int number, int count)
{
    switch (order) {
    case Order::ToFront:
        return count;
    case Order::Up:
        return std::min(number + 1, count);
    case Order::Down:
        return std::max(number - 1, 1);
    case Order::ToBack:
        return 1;
    }
    return number;
}

} // namespace

DrawingDocument::DrawingDocument(const QDir& workFolder, QObject* parent)
    : QObject(parent)
    , m_workFolder(workFolder)
{
    CheckTimer.setObjectName(u"CheckTimer"_s);
    CheckTimer.setSingleShot(true);
    CheckTimer.setInterval(kCheckDelay);
    connect(&CheckTimer, &QTimer::timeout, this, &DrawingDocument::CheckTimer_Action);
}

const Katachi* DrawingDocument::FocusObj() const
{
    return m_target > 0 ? &m_drawing.obj[m_target - 1] : nullptr;
}

void DrawingDocument::Sentaku(int number)
{
    // Numbers start at 1 while list indexes start at 0, hence the `- 1` wherever the target is
    // looked up.
    m_target = number > 0 && number <= m_drawing.obj.size() ? number : 0;
    redrawAll();
    emit targetChanged();
}

void DrawingDocument::setSize(QSize size)
{
    // The exchange stores the new size and returns the old one, so setting an equal size neither
    // arms a check nor emits anything.
    if (std::exchange(m_drawing.size, size) == size)
        return;
    armCheck();
    emit settingsChanged();
    redrawAll();
}

void DrawingDocument::setOutput(const OutputSettings& output)
{
    if (std::exchange(m_drawing.output, output) == output)
        return;
    armCheck();
    emit settingsChanged();
}

void DrawingDocument::setBackground(const QColor& colour)
{
    m_drawing.Haikei_iro = colour;
    armCheck();
    redrawAll();
}

void DrawingDocument::append(const Katachi& shape)
{
    m_drawing.obj << shape;
    m_target = m_drawing.obj.size();
    armCheck();
    setModified(true);
    redrawAll();
    emit shapeAdded();
}

void DrawingDocument::editTarget(const std::function<void(Katachi&)>& edit)
{
    if (m_target == 0)
        return;
    Katachi& shape = m_drawing.obj[m_target - 1];
    // The area before the edit is kept because a shape that moves or shrinks must also be cleared
    // from its old place.
    const QRect before = shape.extent();
    edit(shape);
    armCheck();
    emit changed(before | shape.extent());
}

void DrawingDocument::ArrangeObjectOrder(Order order)
{
    armCheck();
    if (m_target == 0)
        return;
    const int number = numberAfter(order, m_target, m_drawing.obj.size());
    // Moving shape 2 of 3 up gives number 3, so index 1 goes to index 2 and the selection follows
    // the shape.
    m_drawing.obj.move(m_target - 1, number - 1);
    m_target = number;
    emit changed(FocusObj()->extent());
}

void DrawingDocument::DeleteObject()
{
    if (m_target == 0)
        return;
    // Until the selection is cleared, its number may lie past the end of the list, so nothing that
    // looks up the selected shape may run in between. Clearing it also redraws everything.
    m_drawing.obj.removeAt(m_target - 1);
    armCheck();
    SentakuOFF();
}

Result<> DrawingDocument::open(const QString& file)
{
    const Result<QByteArray> bytes = platform::readFile(file);
    const Result<Drawing> parsed = bytes ? parseDrawing(*bytes) : bytes.failure();
    if (!parsed)
        return parsed.failure();

    m_file = file;
    // Both baselines are set before the swap emits its signals, so listeners that ask already find
    // nothing to save. Dropping the undo snapshot keeps undo from leading back into the previous
    // drawing.
    mFileData = mModifyData = *parsed;
    mUndoData.reset();
    replace(*parsed);
    setModified(false);
    return {};
}

Result<> DrawingDocument::save(const QString& file)
{
    Result<> written = platform::writeFile(file, serializeDrawing(m_drawing), drawingFileType());
    if (written) {
        m_file = file;
        // The undo snapshots are left alone, so a step from before the save can still be undone.
        mFileData = m_drawing;
        setModified(false);
    }
    return written;
}

void DrawingDocument::armCheck()
{
    // Starting a running timer begins its wait again, which joins a burst of changes.
    CheckTimer.start();
}

void DrawingDocument::finishCheck()
{
    if (CheckTimer.isActive())
        check();
}

bool DrawingDocument::canUndo() const
{
    // An edit that no check has seen yet counts as well, because undoing runs the armed check
    // first.
    return mUndoData || (mModifyData && *mModifyData != m_drawing);
}

void DrawingDocument::undo()
{
    // Pending edits must become a snapshot first. With A as the latest snapshot and B on screen,
    // the check makes A the undo state; A is then restored, and the final check makes B the undo
    // state, so undoing again brings B back.
    finishCheck();
    SentakuOFF();
    if (!mUndoData)
        return;
    replace(*mUndoData);
    check();
}

void DrawingDocument::redrawAll()
{
    emit changed({{0, 0}, m_drawing.size});
}

void DrawingDocument::replace(const Drawing& drawing)
{
    // The old number may not exist in the new list, so it is reset before any signal goes out.
    m_target = 0;
    m_drawing = drawing;
    emit settingsChanged();
    emit replaced();
    SentakuOFF();
}

void DrawingDocument::CheckTimer_Action()
{
    if (m_checkHeld)
        armCheck();
    else
        check();
}

void DrawingDocument::check()
{
    CheckTimer.stop();
    // Before the first snapshot the optional is empty and differs from every drawing, so the first
    // check takes one and leaves nothing to undo.
    if (mModifyData != m_drawing) {
        mUndoData = std::exchange(mModifyData, m_drawing);
        writeSnapshot();
    }
    setModified(needsSaving());
}

/// Nothing depends on this file, so a failure is only told. Its name is this document's once the file exists.
void DrawingDocument::writeSnapshot()
{
    const QString file =
        QFileInfo::exists(mModifyFile) ? mModifyFile : unusedPathIn(m_workFolder, drawingFileType().Extensions.first());
    if (NivUtil::writeAutomatically(file, serializeDrawing(m_drawing)))
        mModifyFile = file;
}

void DrawingDocument::setModified(bool modified)
{
    m_modified = modified;
    emit stateChanged();
}

} // namespace drawing
