/*
 * Puts controls into a window with a content of 400 by 300 and checks where they end up, what text
 * they hold and which signals and drops come out. The fixture supplies the window and its content
 * panel, to which the tests add their controls. Where geometry or drops matter, the window is
 * activated after the controls have been added and before anything is read.
 */
#include "controls/BevelButton.h"
#include "controls/DragAndDrop.h"
#include "controls/EditFields.h"
#include "controls/PagePanel.h"
#include "controls/Window.h"
#include "support/LayoutFaults.h"
#include "support/Test.h"
#include "support/Ui.h"

#include <QLabel>
#include <QMenu>
#include <QSignalSpy>

using testing::ElementsAre;

namespace {

struct Form : testing::Test {
    // Maps through all parents up to the form, so the result compares directly with the Place a
    // control was given, however deeply it is nested.
    QRect placeOf(const char* name) const
    {
        const QWidget* control = test::find(&window, name);
        return {control->mapTo(&form, QPoint()), control->size()};
    }

    Window window{{400, 300}};
    // Has to follow window, since members are initialized in the order of their declaration.
    Panel& form = *window.content();
};

} // namespace

TEST_F(Form, ControlsInGroupsAndHiddenPagesFollowTheWindow)
{
    GroupBox* group = form.addGroup("Group", {200, 10, 190, 280, Follow::Right | Follow::Height});
    group->addLabel("Stays", {210, 20, 50, 20});
    // Hidden before the window changes size, and still expected to follow.
    group->addTextArea("Grows", {210, 50, 100, 100, Follow::Size})->hide();
    auto* pages = form.addPanel<PagePanel>("Pages", Place{10, 10, 180, 280, Follow::Size});
    pages->addPage();
    pages->addPage()->addBevelButton("Corner", {120, 260, 60, 22, Follow::Corner}, {});
    window.setMenus({}, nullptr);
    test::activate(&window);
    EXPECT_EQ(window.contentSize(), QSize(400, 300));
    EXPECT_EQ(placeOf("Stays"), QRect(210, 20, 50, 20));

    // 100 wider and 40 taller. The group moves right by 100 and grows by 40, so Stays goes from
    // 210 to 310 and Grows from 100 to 140 in height. Corner moves by both, from 120, 260 to 220,
    // 300.
    window.resizeContent({500, 340});
    pages->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(placeOf("Stays"), QRect(310, 20, 50, 20));
    EXPECT_EQ(placeOf("Grows"), QRect(310, 50, 100, 140));
    EXPECT_EQ(placeOf("Corner"), QRect(220, 300, 60, 22));
}

TEST_F(Form, ATopInsetMovesTheContentWithoutResizingIt)
{
    test::activate(&window);
    // Cuts 60 off the top: the window is 240 high, and the content starts 60 above it with its
    // full 300.
    window.setTopInset(-60);
    EXPECT_EQ(window.size(), QSize(400, 240));
    EXPECT_EQ(form.geometry(), QRect(0, -60, 400, 300));
    window.setTopInset(0);
    EXPECT_EQ(window.size(), QSize(400, 300));
}

TEST_F(Form, ATextAreaKeepsEveryCharacterAndSignalsOnlyChanges)
{
    ExTextAreaClass* area = form.addTextArea("Area", {0, 0, 100, 100});
    const QSignalSpy changes(area, &QPlainTextEdit::textChanged);
    area->setText(u"a\u00A0b\rc\r\nd"_s);
    // The same text once \r and \r\n have become \n, so it signals nothing. The no-break space has
    // to survive as well, which toPlainText() would turn into a plain space.
    area->setText(u"a\u00A0b\nc\nd"_s);
    EXPECT_EQ(area->text(), u"a\u00A0b\nc\nd"_s);
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(Form, AFileDroppedOnAFieldGoesToTheWindowAndOnlyAsAFile)
{
    QList<controls::Dropped> drops;
    controls::acceptDrops(
        &window, controls::Droppable::Files | controls::Droppable::Text,
        [&](const controls::Dropped& dropped) { drops << dropped; },
        [](const QString& path) { return path.endsWith(u".png"); });
    ExtEditFieldClass* field = form.addEditField("Field", {0, 0, 100, 22});
    test::activate(&window);

    EXPECT_FALSE(test::dropFiles(field, {u"/a.txt"_s}));
    // One file that passes the filter is enough for the drop to be taken, but the other is left
    // out of it.
    EXPECT_TRUE(test::dropFiles(field, {u"/a.txt"_s, u"/b.png"_s}));
    ASSERT_EQ(drops.size(), 1);
    EXPECT_THAT(drops[0].files, ElementsAre(u"/b.png"_s));
    // Empty only if both are: the path arrives neither as dropped text nor in the field.
    EXPECT_EQ(drops[0].text + field->text(), QString());
}

TEST_F(Form, AButtonsMenuCountsSeparatorsAsRows)
{
    BevelButton* button = form.addBevelButton("Button", {0, 0, 60, 22}, {});
    // The separator is row 1, so b&c is row 2 although it is the second that can be chosen.
    button->setMenuRows({u"a"_s, u"-"_s, u"b&c"_s});
    const QSignalSpy chosen(button, &BevelButton::rowChosen);
    QAction* last = button->menu()->actions().last();
    last->trigger();
    EXPECT_EQ(last->text(), u"b&&c"_s);
    EXPECT_EQ(chosen.value(0).value(0).toInt(), 2);
}

TEST_F(Form, TheLayoutCheckSeesClippedOverlappingAndEdgeCaptions)
{
    // The label's box reaches to 110, under the field at 50, but its short text ends before that.
    // What counts is the text, so this pair is not reported.
    form.addLabel("Fine", {10, 0, 100, 20}, u"名前:"_s);
    form.addEditField("Beside", {50, 0, 100, 22});
    form.addLabel("Long", {10, 30, 100, 20}, u"シンボルサイズ:"_s);
    form.addEditField("Over", {50, 30, 100, 22});
    form.addPopup("Narrow", {0, 60, 50, 18}, {u"Automatic"_s});
    form.addLabel("Left", {2, 90, 100, 20}, u"名前:"_s);
    // Ends at 300 + 98 = 398, two pixels from the edge.
    form.addLabel("Right", {300, 120, 98, 20}, u"名前:"_s, Qt::AlignRight);
    test::activate(&window);
    EXPECT_THAT(test::layoutFaults(&window),
                ElementsAre(u"Long overlaps Over"_s, u"Narrow is clipped"_s, u"Left lies at the window's edge"_s,
                            u"Right lies at the window's edge"_s));
}
