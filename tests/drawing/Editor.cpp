/*
 * Drives a drawing window as a user would, so that tests can act through its controls and then
 * look at its document. The constructor resets the shared preferences and opens the window; the
 * other methods send it clicks, keys and menu choices, and the destructor closes what is left.
 * Paths for file dialogs are queued in `desktop` before the action that asks for them.
 */
#include "drawing/Editor.h"

#include "controls/BevelButton.h"
#include "drawing/DrawCancelWindow.h"
#include "drawing/DrawPrefModule.h"
#include "mail/NetPref.h"
#include "support/ProgramRun.h"

#include <QMenu>
#include <QTest>

using namespace drawing;

namespace test {
namespace {

// GoogleTest takes ownership of the environment, so nothing here deletes it.
[[maybe_unused]] const auto* const run =
    testing::AddGlobalTestEnvironment(new ProgramRun<NetPrefModule::NetState, DrawPrefModule::DrawState>);

} // namespace

Editor::Editor()
{
    DrawPrefModule::InitDraw();
    // The preferences are global to the process; without this, a window would open with what an
    // earlier test had set.
    DrawPrefModule::gDrawPref() = {};
    window = newWindow();
    activate(window);
}

DrawWindow* Editor::newWindow()
{
    auto* drawing = new DrawWindow(nullptr, [this](QWidget*, const PictureMail& mail) { mails << mail; });
    drawing->show();
    return drawing;
}

Editor::~Editor()
{
    // The windows hold a callback that appends to `mails`, so they have to go while the fixture's
    // members still exist.
    qDeleteAll(shownWindows<Window>());
    // Objects that were given to deleteLater are destroyed here, before the module is shut down.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DrawPrefModule::FinishDraw();
}

const Katachi& Editor::selected() const
{
    const Katachi* shape = window->document().FocusObj();
    if (!shape)
        throw std::runtime_error("no shape is selected");
    return *shape;
}

QStringList Editor::names() const
{
    QStringList names;
    for (const Katachi& shape : drawing().obj)
        names << shape.name;
    return names;
}

void Editor::add(ShapeKind kind)
{
    if (kind == ShapeKind::Image) {
        QImage red(100, 60, QImage::Format_RGB32);
        red.fill(Qt::red);
        desktop.paths << folder.path(u"red.png"_s);
        ASSERT_TRUE(red.save(desktop.paths.last()));
    }
    click(window, controls::memberName("KatachiButton", qToUnderlying(kind)));
}

void Editor::clickCanvas(QPoint point) const
{
    dragOnCanvas(point, point);
}

void Editor::dragOnCanvas(QPoint from, QPoint to) const
{
    const auto inWindow = [this](QPoint point) { return canvas()->mapTo(window, point); };
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, inWindow(from));
    // The drag passes through its midpoint, so from (0, 0) to (100, 60) it also visits (50, 30).
    QTest::mouseMove(window->windowHandle(), inWindow((from + to) / 2));
    QTest::mouseMove(window->windowHandle(), inWindow(to));
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, inWindow(to));
}

void Editor::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    QTest::keyClick(window->focusWidget(), key, modifiers);
}

void Editor::pick(QAnyStringView popup, const QString& row) const
{
    auto* control = find<QComboBox>(window, popup);
    ASSERT_TRUE(control->isEnabled()) << popup.toString().toStdString();
    // A combo box that cannot be edited silently ignores an unknown text, so a wrong row would
    // otherwise go unnoticed.
    ASSERT_GE(control->findText(row), 0) << row.toStdString();
    control->setCurrentText(row);
}

QStringList Editor::pickFromButton(QAnyStringView button, int row) const
{
    QMenu* menu = find<BevelButton>(window, button)->menu();
    menu->popup({});
    QStringList rows;
    // Separators count as rows too, both here and in `row`. The texts are gathered before Return,
    // since the chosen action may change the menu.
    for (const QAction* action : menu->actions())
        rows << action->text();
    menu->setActiveAction(menu->actions().at(row));
    QTest::keyClick(menu, Qt::Key_Return);
    return rows;
}

void Editor::waitForCheck() const
{
    const auto* timer = find<QTimer>(window, "CheckTimer");
    EXPECT_TRUE(timer->isActive()) << "no check is armed";
    EXPECT_TRUE(waitUntil([timer] { return !timer->isActive(); }));
}

QString Editor::saveAs(const QString& name)
{
    desktop.paths << folder.path(name);
    choose(window, "FileSaveAs");
    return folder.path(name);
}

void Editor::answer(const char* button)
{
    // The question is counted when it appears, so call this before the action that raises it.
    whenShown<DrawCancelWindow>([this, button](DrawCancelWindow* question) {
        ++questions;
        click(question, button);
    });
}

} // namespace test
