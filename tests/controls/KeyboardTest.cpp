/*
 * Checks the letters that reach menus and items with Alt, and that such a key types nothing into a
 * field. withMnemonic puts the mark into a text, and the menus apply it again to whatever text a
 * command or a list supplies later. The keyboard rules are installed before the first key is sent.
 */
#include "controls/Keyboard.h"

#include "controls/EditFields.h"
#include "controls/Window.h"
#include "support/Test.h"
#include "support/Ui.h"

#include <QLineEdit>
#include <QTest>

namespace {

TEST(Mnemonics, MarkTheLetterInLatinTextAndFollowJapaneseTextInBrackets)
{
    struct Case {
        QString text;
        QChar key;
        QString shown;
    };
    // E marks Emoji and not the e in Open. A key that the text lacks goes in brackets at the end,
    // as does the key of a text with Japanese in it, even where the letter occurs, as in
    // vodafone用. The brackets stand before a colon but after dots. An ampersand of the text is
    // doubled, and a null key adds no mark.
    const Case cases[] = {
        {u"File"_s, u'F', u"&File"_s},
        {u"Open Recent"_s, u't', u"Open Recen&t"_s},
        {u"Not Auto Refresh"_s, u'A', u"Not &Auto Refresh"_s},
        {u"Open \"Emoji\" Tray"_s, u'E', u"Open \"&Emoji\" Tray"_s},
        {u"Shop"_s, u'3', u"Shop(&3)"_s},
        {u"ファイル"_s, u'F', u"ファイル(&F)"_s},
        {u"開く..."_s, u'o', u"開く...(&O)"_s},
        {u"vodafone用"_s, u'V', u"vodafone用(&V)"_s},
        {u"名称:"_s, u'N', u"名称(&N):"_s},
        {u"R&D"_s, u'3', u"R&&D(&3)"_s},
        {u"R&D"_s, QChar(), u"R&&D"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(controls::withMnemonic(c.text, c.key), c.shown) << c.text.toStdString();
}

TEST(Mnemonics, KeepToTheirItemsWhenTheTextsChange)
{
    Window window({200, 100});
    QStringList members = {u"a"_s};
    window.commands().add("Named", {.run = [](int) {}, .text = [](int) { return u"Later"_s; }});
    window.commands().add("Item", {.run = [](int) {}, .members = [&] { return members; }});
    window.setMenus(
        {MenuItem::menu("FileMenu", u"File"_s,
                        {MenuItem::command("Named", u"Named"_s, {}, u'L'),
                         MenuItem::menu("Recent", u"Recent"_s, {MenuItem::array("Item", {{}}, {}, u"12"_s)})},
                        u'F')},
        nullptr);
    // The list grows after the menus were set. The keys "12" go by position: b at index 1 gets 2,
    // and c at index 2 has none left.
    members = {u"a"_s, u"b"_s, u"c"_s};
    EXPECT_EQ(test::find<QMenu>(&window, "FileMenu")->title(), u"&File"_s);
    EXPECT_EQ(test::menuItem(&window, "Named")->text(), u"&Later"_s);
    EXPECT_EQ(test::menuItem(&window, "Item1")->text(), u"b(&2)"_s);
    EXPECT_EQ(test::menuItem(&window, "Item2")->text(), u"c"_s);
}

TEST(KeyboardRules, AKeyHeldWithAltIsTypedIntoNoField)
{
    controls::installKeyboardRules();
    Window window({200, 100});
    auto* line = window.content()->addEditField("Line", {10, 10, 100, 22});
    auto* area = window.content()->addTextArea("Area", {10, 40, 100, 50});
    test::activate(&window);
    for (QWidget* field : std::initializer_list<QWidget*>{line, area}) {
        field->setFocus();
        // Of the four presses only G and the last one type. Ctrl and Alt together have to get
        // through, because AltGr can arrive in that form.
        QTest::keyClick(field, Qt::Key_F, Qt::AltModifier);
        QTest::keyClick(field, Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier);
        QTest::keyClick(field, Qt::Key_G);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    }
    EXPECT_EQ(line->text(), u"ga"_s);
    EXPECT_EQ(area->toPlainText(), u"ga"_s);
}

} // namespace
