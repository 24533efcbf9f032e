/*
 * Sends keys and chosen items through the menu bar and reads from a log which handler ran. A
 * command is offered to the field with the focus, then to the window's commands and then to the
 * program's, and the first that can carry it out gets it. The functions for enabling and for list
 * members are asked again at each use, so the tests change a captured variable and expect the next
 * key or item to follow it. Handlers are found by name, and can be added after the menus have been
 * set.
 */
#include "controls/EditFields.h"
#include "controls/Window.h"
#include "support/Test.h"
#include "support/Ui.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

using testing::ElementsAre;

namespace {

struct Menus : testing::Test {
    Menus()
    {
        // Send and Make share Ctrl+M, so the state of the commands decides which of them runs.
        // Ctrl+%1 counts from 1: the Slot with index 0 has Ctrl+1, the one with index 1 has
        // Ctrl+2.
        window.setMenus({MenuItem::menu("FileMenu", u"File"_s,
                                        {
                                            MenuItem::command("Send", u"Send"_s, "Ctrl+M"),
                                            MenuItem::command("Make", u"Make"_s, "Ctrl+M"),
                                            MenuItem::array("Slot", {u"a"_s, u"b"_s}, "Ctrl+%1"),
                                            MenuItem::menu("Recent", u"Recent"_s, {MenuItem::array("Item", {{}})}),
                                        }),
                         MenuItem::menu("EditMenu", u"Edit"_s,
                                        {
                                            MenuItem::command("EditCopy", u"Copy"_s, "Ctrl+C"),
                                            MenuItem::command("EditSelectAll", u"Select All"_s),
                                        })},
                        &program);
        test::activate(&window);
        // Without the focus, the field would not be the first to be offered a command.
        field->setFocus();
    }

    // The handler logs the word with the index it is called with, which is 0 for a plain command.
    // It keeps just the pointer, so the text has to outlive it, as a string literal does.
    auto note(const char* what)
    {
        return [this, what](int index) { log << QString::fromLatin1(what) + QString::number(index); };
    }

    // Sent to the window and not to a widget, so that Qt finds the receiver by the focus, as for a
    // real key.
    void press(Qt::Key key) { QTest::keyClick(window.windowHandle(), key, Qt::ControlModifier); }

    // Stands before window and is therefore destroyed after it, as the menus were given its
    // address.
    Commands program;
    Window window{{200, 100}};
    ExtEditFieldClass* field = window.content()->addEditField("Field", {0, 0, 100, 22}, u"text"_s);
    QStringList log;
};

} // namespace

TEST_F(Menus, ACommandGoesToTheFieldThenTheWindowThenTheProgram)
{
    bool windowCan = true;
    window.commands().add("EditCopy", {.run = note("window"), .enabled = [&] { return windowCan; }});
    program.add("EditCopy", {.run = note("program")});

    // Needs no handler, since the field selects its text itself. The first Ctrl+C is then the
    // field's and leaves no entry in the log. With nothing selected the window gets the second,
    // and once windowCan is false the program gets the third.
    test::choose(&window, "EditSelectAll");
    press(Qt::Key_C);
    EXPECT_EQ(QApplication::clipboard()->text(), u"text"_s);
    field->deselect();
    press(Qt::Key_C);
    windowCan = false;
    press(Qt::Key_C);
    EXPECT_THAT(log, ElementsAre(u"window0"_s, u"program0"_s));
}

TEST_F(Menus, TheKeyboardReachesTheFieldsSelectionThroughTheMenuBar)
{
    // Otherwise a text left from before could pass for the result.
    QApplication::clipboard()->clear();
    field->setSelection(1, 2);
    // Alt enters the bar at File, Right goes to Edit, Down to Copy, and Return chooses it. The
    // field has to keep its selection, and its claim on the command, while the menus take the
    // keys.
    for (const Qt::Key key : {Qt::Key_Alt, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return})
        QTest::keyClick(window.windowHandle(), key);
    EXPECT_EQ(QApplication::clipboard()->text(), u"ex"_s);
}

TEST_F(Menus, AShortcutIsMatchedAgainstThePresentState)
{
    bool canMake = false;
    window.commands().add("Send", {.run = note("send")});
    window.commands().add("Make", {.run = note("make"), .enabled = [&] { return canMake; }});
    window.commands().add("Slot", {.run = note("slot"), .enabled = [](int index) { return index == 1; }});
    EXPECT_FALSE(test::menuItem(&window, "Make")->isEnabled());

    // Only Send can run now. Once Make can as well, it gets the same key, although it comes later
    // in the menu. Ctrl+1 then does nothing, since the Slot with index 0 is disabled.
    press(Qt::Key_M);
    canMake = true;
    for (const Qt::Key key : {Qt::Key_M, Qt::Key_1, Qt::Key_2})
        press(key);
    EXPECT_THAT(log, ElementsAre(u"send0"_s, u"make0"_s, u"slot1"_s));
}

TEST_F(Menus, ShiftIsPartOfAShortcutUnlessItTypesADigit)
{
    window.commands().add("Send", {.run = note("send")});
    window.commands().add("Slot", {.run = note("slot")});
    // Ctrl+Shift+M is not Ctrl+M, so Send stays out of the log. With a digit Shift is passed over,
    // because some keyboard layouts need it to type one.
    for (const Qt::Key key : {Qt::Key_M, Qt::Key_2})
        QTest::keyClick(window.windowHandle(), key, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_THAT(log, ElementsAre(u"slot1"_s));
}

TEST_F(Menus, AnArrayFollowsItsListAndDisablesItsMenuWhenEmpty)
{
    QStringList names = {u"a&b"_s, u"c\nd"_s, u"e"_s};
    program.add("Item", {.run = note("item"), .members = [&] { return names; }});
    // An ampersand is doubled so that it shows and marks no letter, and a line break becomes a
    // space.
    EXPECT_EQ(test::menuItem(&window, "Item0")->text(), u"a&&b"_s);
    EXPECT_EQ(test::menuItem(&window, "Item1")->text(), u"c d"_s);
    test::choose(&window, "Item2");
    EXPECT_THAT(log, ElementsAre(u"item2"_s));

    names.clear();
    // The item still exists when the list is empty, but hidden, and the menu around it is
    // disabled.
    EXPECT_FALSE(test::menuItem(&window, "Item0")->isVisible());
    EXPECT_FALSE(test::find<QMenu>(&window, "Recent")->menuAction()->isEnabled());
    names << u"back"_s;
    test::choose(&window, "Item0");
}

TEST_F(Menus, AContextualClickInAFieldPopsUpTheEditMenu)
{
    QContextMenuEvent click(QContextMenuEvent::Mouse, {5, 5}, field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &click);
    // It is the window's own Edit menu that pops up, so its commands act on the field as they do
    // from the bar.
    ASSERT_EQ(QApplication::activePopupWidget(), test::find(&window, "EditMenu"));
    EXPECT_TRUE(test::find<QAction>(&window, "EditSelectAll")->isEnabled());
}

TEST_F(Menus, AContextualClickInAFieldOfAWindowWithoutMenusPopsUpItsOwnEditCommands)
{
    Window bare{{200, 100}};
    ExtEditFieldClass* other = bare.content()->addEditField("Other", {0, 0, 100, 22}, u"text"_s);
    test::activate(&bare);
    // Makes Cut possible, and lets the paste replace the whole text. Nothing has been edited yet,
    // so there is nothing to undo.
    other->selectAll();
    QApplication::clipboard()->setText(u"pasted"_s);

    QContextMenuEvent click(QContextMenuEvent::Mouse, {5, 5}, other->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(other, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const auto item = [&](const char* name) { return menu->findChild<QAction*>(QLatin1StringView(name)); };
    // Stops the test before a missing item is dereferenced below.
    for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
        ASSERT_NE(item(name), nullptr) << name;
    EXPECT_FALSE(item("EditUndo")->isEnabled());
    EXPECT_TRUE(item("EditCut")->isEnabled());
    item("EditPaste")->trigger();
    EXPECT_EQ(other->text(), u"pasted"_s);
}

TEST_F(Menus, RightGoesIntoASubmenuThatTheMouseHasOpened)
{
    program.add("Item", {.run = note("item"), .members = [] { return QStringList{u"one"_s, u"two"_s}; }});
    for (const Qt::Key key : {Qt::Key_Alt, Qt::Key_Down})
        QTest::keyClick(window.windowHandle(), key);
    auto* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(file, nullptr);
    // As resting the mouse on its item does: the submenu opens, and takes the keys, without a row of its own marked.
    const QMenu* recent = test::find<QMenu>(&window, "Recent");
    file->setActiveAction(recent->menuAction());
    ASSERT_EQ(QApplication::activePopupWidget(), recent);

    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    // Right must not move on to the next menu of the bar: it stays in the submenu and marks the
    // first row. Down then leads to the second, which is index 1.
    ASSERT_EQ(QApplication::activePopupWidget(), recent);
    EXPECT_EQ(recent->activeAction(), test::menuItem(&window, "Item0"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    EXPECT_THAT(log, ElementsAre(u"item1"_s));
}
