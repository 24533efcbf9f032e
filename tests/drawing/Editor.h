#pragma once

#include "drawing/DrawWindow.h"
#include "support/Scratch.h"
#include "support/ScriptedDesktop.h"
#include "support/Test.h"
#include "support/Ui.h"

#include <QComboBox>
#include <QPointer>
#include <QSlider>

namespace test {

/// A drawing window and its user.
class Editor : public testing::Test {
protected:
    Editor();
    ~Editor() override;

    /// A further window, whose mails also go to `mails`.
    drawing::DrawWindow* newWindow();

    const drawing::Drawing& drawing() const { return window->document().drawing(); }
    /// Throws if nothing is selected.
    const drawing::Katachi& selected() const;
    QStringList names() const;
    QWidget* canvas() const { return find(window, "kc"); }
    QSlider* slider(QAnyStringView name) const { return find<QSlider>(window, name); }
    QString text(QAnyStringView name) const { return textOf(window, name); }

    /// With the button of that kind; an image is a red picture of 100 × 60 named "red.png".
    void add(drawing::ShapeKind kind);
    void clickCanvas(QPoint point) const;
    void dragOnCanvas(QPoint from, QPoint to) const;
    /// To the control that has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    void pick(QAnyStringView popup, const QString& row) const;
    /// Chooses from a button's menu, and gives all its rows.
    QStringList pickFromButton(QAnyStringView button, int row) const;

    /// Waits for the armed check; the test fails if none is armed.
    void waitForCheck() const;
    /// Saves under that name in `folder`, and gives the path.
    QString saveAs(const QString& name);
    /// Has the user press that button of the next question about saving.
    void answer(const char* button);

    static constexpr const char* kSave = "PushButton1";
    static constexpr const char* kCancel = "PushButton2";
    static constexpr const char* kDoNotSave = "PushButton3";

    ScriptedDesktop desktop;
    ScratchFolder folder;
    QPointer<drawing::DrawWindow> window;
    /// Each mail that a window of this fixture has handed to the program.
    QList<drawing::PictureMail> mails;
    int questions = 0;
};

} // namespace test
