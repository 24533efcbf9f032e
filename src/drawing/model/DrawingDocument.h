#pragma once

#include "drawing/model/Drawing.h"

#include <QDir>
#include <QTimer>

#include <functional>
#include <optional>

namespace drawing {

enum class Order { ToFront, Up, Down, ToBack };

/// A drawing while it is edited: with its selection, its file, its modified mark and one step of undo.
///
/// Every change arms a check. Half a second after the last change, the check takes a snapshot for undo and brings the
/// mark up to date, so a burst of changes is one step.
class DrawingDocument : public QObject {
    Q_OBJECT

public:
    /// The latest snapshot is also kept as a drawing file in `workFolder`, where it outlives a crash.
    explicit DrawingDocument(const QDir& workFolder, QObject* parent = nullptr);

    const Drawing& drawing() const { return m_drawing; }

    /// The number of the selected shape, or 0.
    int target() const { return m_target; }
    /// The selected shape, or null. It is good until the next change.
    const Katachi* FocusObj() const;
    /// A number that no shape has selects none.
    void Sentaku(int number);
    void SentakuOFF() { Sentaku(0); }

    void setSize(QSize size);
    void setOutput(const OutputSettings& output);
    void setBackground(const QColor& colour);

    /// Puts a shape on top, selects it, and sets the mark at once.
    void append(const Katachi& shape);
    /// These three leave a drawing without a selection as it is.
    void editTarget(const std::function<void(Katachi&)>& edit);
    void ArrangeObjectOrder(Order order);
    void DeleteObject();

    /// The file that was last opened or saved; empty while there is none.
    const QString& mFile() const { return m_file; }
    /// Whether the file, if there is one, differs from the drawing as it is now. This does not wait for a check.
    bool needsSaving() const { return mFileData != m_drawing; }
    /// After a failure, neither has changed anything.
    Result<> open(const QString& file);
    Result<> save(const QString& file);

    /// The mark, as of the last check. A drawing without a file has it from its first check on.
    bool isModified() const { return m_modified; }
    /// Holds until the next check.
    void setModified(bool modified);
    void armCheck();
    /// Runs an armed check now.
    void finishCheck();
    /// Drops an armed check: what the drawing holds now is where it starts, no change that it needs to save.
    void cancelCheck() { CheckTimer.stop(); }
    /// While it is held an armed check waits, so that a drag of the mouse is one step however slow it is.
    void holdCheck(bool held) { m_checkHeld = held; }

    bool canUndo() const;
    /// Clears the selection and goes back to the snapshot before the latest. That is a change too, and can be undone.
    void undo();

signals:
    /// The picture differs within `area`.
    void changed(const QRect& area);
    /// The size or the output settings differ.
    void settingsChanged();
    /// Another drawing has taken its place: one that was opened, or an earlier state.
    void replaced();
    /// A shape was selected, or the selection cleared.
    void targetChanged();
    /// A new shape is the selected one.
    void shapeAdded();
    /// The file or the mark differs.
    void stateChanged();

private:
    void redrawAll();
    void replace(const Drawing& drawing);
    void CheckTimer_Action();
    void check();
    void writeSnapshot();

    Drawing m_drawing;
    int m_target = 0;

    QString m_file;
    std::optional<Drawing> mFileData;   ///< What the file holds.
    std::optional<Drawing> mModifyData; ///< The latest snapshot.
    std::optional<Drawing> mUndoData;   ///< The snapshot before it.
    bool m_modified = false;

    QTimer CheckTimer{this};
    bool m_checkHeld = false;
    QDir m_workFolder;
    QString mModifyFile; ///< Where the latest snapshot was written.
};

} // namespace drawing
