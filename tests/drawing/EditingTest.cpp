/*
 * Drives a drawing window with mouse, keys, menus and drops, and checks the drawing, the inspector
 * and the layout after it. EachKind repeats two tests for the four kinds of shape, and the other
 * tests use the plain fixture. Shapes are kept from back to front, and target() is the one-based
 * place of the selected one, with 0 for none. Expected coordinates rest on a canvas of 240 x 294
 * in which a new shape is put in the middle.
 */
#include "controls/EditFields.h"
#include "drawing/DrawPrefModule.h"
#include "drawing/Editor.h"
#include "drawing/model/DrawingFormat.h"
#include "support/LayoutFaults.h"

#include <QAbstractScrollArea>
#include <QBuffer>
#include <QCheckBox>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace drawing;
using enum ShapeKind;
using test::choose;
using test::click;
using test::find;
using testing::ElementsAre;

namespace {

using Editing = test::Editor;

// What differs between the kinds: the name and the place that a first shape gets, and the
// inspector controls that it enables.
struct KindCase {
    ShapeKind kind;
    QString name;
    QPoint corner;
    QString enabled; ///< Besides the controls that serve every kind.
};

struct EachKind : test::Editor, testing::WithParamInterface<KindCase> {};

// Object names separated by single spaces, since the test splits the string at each space and
// compares the parts.
const QString kFigureControls = u"FillCB IroErabi0 IroErabi1 ObjST0 ObjST1 PopupMenu1"_s;

// The corners follow from centring: a figure of 80 x 50 starts at (240 - 80) / 2 = 80 and (294 -
// 50) / 2 = 122, and the picture of 100 x 60 at 70 and 117.
INSTANTIATE_TEST_SUITE_P(
    Editing, EachKind,
    testing::Values(KindCase{Rectangle, u"矩形 1"_s, {80, 122}, kFigureControls},
                    KindCase{Ellipse, u"楕円 1"_s, {80, 122}, kFigureControls},
                    KindCase{Text,
                             u"文字 1"_s,
                             {80, 122},
                             u"CheckBox1 CheckBox2 FillCB IroErabi0 IroErabi1 ObjST1 ObjST2 PopupMenu4 PopupMenu5"_s},
                    KindCase{Image, u"red.png"_s, {70, 117}, u"EffectPM ObjST4 WhiteCB"_s}));

QStringList enabledControls(const QWidget* window)
{
    QStringList names;
    // Direct children are enough and keep out the inner parts of compound controls, such as the
    // button or list of a combo box.
    for (const QWidget* control : find(window, "GroupBox1")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isEnabled() && !control->objectName().startsWith(u"Separator"))
            names << control->objectName();
    }
    return names;
}

} // namespace

TEST_P(EachKind, IsAddedSelectedMovedResizedNudgedReorderedAndDeleted)
{
    add(GetParam().kind);
    EXPECT_EQ(selected().name, GetParam().name);
    // Moved along by hand with each gesture below, and compared with both the shape and its label.
    QRect expected(GetParam().corner, selected().ichi.rect().size());
    const auto shapeIsAsExpected = [&] {
        EXPECT_EQ(selected().ichi.rect(), expected);
        EXPECT_EQ(text("StaticText8"), QString::asprintf("L:%d / T:%d / W:%d / H:%d", expected.x(), expected.y(),
                                                         expected.width(), expected.height()));
    };
    shapeIsAsExpected();

    // An empty spot drops the selection, so the drag that follows has to select the shape and move
    // it in one gesture.
    clickCanvas({2, 2});
    EXPECT_EQ(text("StaticText8"), u"選択されていません"_s);
    dragOnCanvas(expected.center(), expected.center() + QPoint(-30, -60));
    expected.translate(-30, -60);
    shapeIsAsExpected();

    // The handles sit 3 pixels outside the corners. Each drag may move the two edges that meet at
    // its corner and has to leave the opposite ones in place.
    const auto dragHandle = [&](QPoint handle, QPoint step) { dragOnCanvas(handle, handle + step); };
    dragHandle(expected.topLeft() + QPoint(-3, -3), {-4, -6});
    expected.adjust(-4, -6, 0, 0);
    dragHandle(expected.topRight() + QPoint(3, -3), {8, 2});
    expected.adjust(0, 2, 8, 0);
    dragHandle(expected.bottomLeft() + QPoint(-3, 3), {1, 10});
    expected.adjust(1, 0, 0, 10);
    dragHandle(expected.bottomRight() + QPoint(3, 3), {20, 40});
    expected.adjust(0, 0, 20, 40);
    shapeIsAsExpected();

    // Two steps left and one right make -1, one up and two down make +1. The letter has to move
    // nothing.
    for (const Qt::Key key :
         {Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_A})
        press(key, Qt::ShiftModifier);
    expected.translate(-1, 1);
    shapeIsAsExpected();

    const QString name = GetParam().name;
    add(Rectangle);
    test::type(window, "EditField1", u"other"_s);
    // The new rectangle starts at 80, 122, and the first shape has been dragged up and to the
    // left, so this corner belongs to the first shape alone and selects it although it lies
    // behind.
    clickCanvas(expected.topLeft() + QPoint(2, 2));
    pickFromButton("OrderBB", 0);
    EXPECT_THAT(names(), ElementsAre(u"other"_s, name));
    press(Qt::Key_Backspace);
    EXPECT_THAT(names(), ElementsAre(u"other"_s));
    EXPECT_EQ(window->document().target(), 0);
}

TEST_P(EachKind, EnablesItsOwnControlsAndNothingIsClipped)
{
    // These two stay enabled with nothing selected. The comparison is exact, so a control that is
    // enabled by mistake fails the test as much as one that is missing.
    const QStringList always{u"StaticText8"_s, u"RemoveBB"_s};
    EXPECT_THAT(enabledControls(window), testing::UnorderedElementsAreArray(always));
    add(GetParam().kind);
    const QStringList common = u"ObjST3 Slider4 TransST EditField1 OrderBB DeletePB"_s.split(u' ');
    EXPECT_THAT(enabledControls(window),
                testing::UnorderedElementsAreArray(always + common + GetParam().enabled.split(u' ')));

    // Long entries and a high zoom give the controls wide texts to show before the layout is
    // examined at two window sizes.
    pick("IrokazuPM", u"グレースケールに変換"_s);
    pick("FileTypePM", u"JPEG"_s);
    pick("QualityPM", u"Q100"_s);
    slider("Slider3")->setValue(400);
    for (const QSize size : {QSize(540, 500), QSize(900, 700)}) {
        window->resizeContent(size);
        EXPECT_EQ(test::layoutFaults(window), QStringList());
    }
    EXPECT_EQ(test::mnemonicFaults(window), QStringList());

    click(window, "DeletePB");
    EXPECT_THAT(enabledControls(window), testing::UnorderedElementsAreArray(always));
    // The button that was clicked is disabled by its own action, so the keyboard focus must have
    // moved on to the canvas.
    EXPECT_EQ(window->focusWidget(), canvas());
}

TEST_F(Editing, DeleteRemovesTheSelectedShapeAsBackspaceDoes)
{
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
        add(Rectangle);
        press(key);
        EXPECT_TRUE(drawing().obj.empty()) << key;
        EXPECT_EQ(window->document().target(), 0) << key;
    }
}

// Without a mouse: Tab on the canvas goes from shape to shape, and past the ends on to the next control with none
// selected; Ctrl+Tab goes there at once and keeps the selection.
TEST_F(Editing, TabSelectsEachShapeInTurnAndThenLeavesTheCanvas)
{
    for (const ShapeKind kind : {Rectangle, Ellipse, Text})
        add(kind);
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int target;
        QString focus;
    };
    // Each step gives a key and the selection and focus expected after it, starting from the state
    // that the step before left. Going backwards from shape 1 leaves the canvas and clears the
    // selection. Coming back in selects nothing until the next Tab, which takes the first shape,
    // or Shift+Tab, which takes the last.
    const Step steps[] = {
        {Qt::Key_Escape, {}, 0, u"kc"_s},
        {Qt::Key_Tab, {}, 1, u"kc"_s},
        {Qt::Key_Tab, {}, 2, u"kc"_s},
        {Qt::Key_Backtab, Qt::ShiftModifier, 1, u"kc"_s},
        {Qt::Key_Backtab, Qt::ShiftModifier, 0, u"BevelButton1"_s},
        {Qt::Key_Tab, {}, 0, u"kc"_s},
        {Qt::Key_Backtab, Qt::ShiftModifier, 3, u"kc"_s},
        {Qt::Key_Tab, {}, 0, u"RemoveBB"_s},
        {Qt::Key_Backtab, Qt::ShiftModifier, 0, u"kc"_s},
        {Qt::Key_Tab, {}, 1, u"kc"_s},
        {Qt::Key_Tab, Qt::ControlModifier, 1, u"RemoveBB"_s},
        {Qt::Key_Backtab, Qt::ShiftModifier, 1, u"kc"_s},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1, u"BevelButton1"_s},
    };
    for (const Step& step : steps) {
        press(step.key, step.modifiers);
        EXPECT_EQ(window->document().target(), step.target) << &step - steps;
        EXPECT_EQ(window->focusWidget()->objectName(), step.focus) << &step - steps;
    }
    // The selection outlived the way out of the canvas with Ctrl, so the inspector still shows the
    // rectangle.
    EXPECT_EQ(text("StaticText8"), u"L:80 / T:122 / W:80 / H:50"_s);
    EXPECT_TRUE(find(window, "PopupMenu1")->isEnabled());
}

TEST_F(Editing, TheShapeThatTabSelectsTakesTheArrowsAndTheCanvasMenu)
{
    add(Rectangle);
    add(Ellipse);
    press(Qt::Key_Escape);
    EXPECT_FALSE(test::menuItem(window, "CanvasNewText")->isEnabled());
    // Selects the rectangle, the rearmost shape. The arrows then have to move it and not the
    // ellipse, which was added last and covers it.
    press(Qt::Key_Tab);
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    EXPECT_EQ(drawing().obj[0].ichi, (basyo{81, 123, 80, 50}));
    EXPECT_EQ(drawing().obj[1].ichi, (basyo{80, 122, 80, 50}));
    choose(window, "CanvasNewText");
    EXPECT_EQ(selected().syurui, kindName(Text));
}

// The check of the window's mnemonics finds a letter that leads to two places; this finds one that leads nowhere.
TEST_F(Editing, AltAndAButtonsLetterClicksItAndLeavesTheKeyboardOnTheCanvas)
{
    QImage red(100, 60, QImage::Format_RGB32);
    red.fill(Qt::red);
    desktop.paths << folder.path(u"red.png"_s);
    ASSERT_TRUE(red.save(desktop.paths.last()));
    // A mnemonic clicks as a person does, so the click ends a moment later.
    const auto pressWithAlt = [this](Qt::Key key, const std::function<bool()>& effect) {
        press(key, Qt::AltModifier);
        EXPECT_TRUE(test::waitUntil(effect)) << key;
        EXPECT_EQ(window->focusWidget(), canvas()) << key;
    };
    const std::pair<Qt::Key, ShapeKind> tools[] = {
        {Qt::Key_R, Rectangle}, {Qt::Key_V, Ellipse}, {Qt::Key_I, Image}, {Qt::Key_X, Text}};
    for (const auto& [key, kind] : tools) {
        const qsizetype count = drawing().obj.size();
        // Waits for a further shape as well as for the right kind, so that a shape from an earlier
        // round cannot satisfy the condition.
        pressWithAlt(key, [&, added = kind] { return drawing().obj.size() > count && selected().is(added); });
    }
    // From inside the text field the letter has to reach the button and not be typed. It deletes
    // one of the four shapes, and the focus has to end on the canvas again.
    find(window, "EditField1")->setFocus();
    pressWithAlt(Qt::Key_D, [this] { return drawing().obj.size() == 3; });
    desktop.colors << Qt::yellow;
    pressWithAlt(Qt::Key_B, [this] { return drawing().Haikei_iro == Qt::yellow; });
}

TEST_F(Editing, TabReachesEveryButtonThatTheMouseCanClick)
{
    add(Rectangle);
    QStringList reached;
    for (int step = 0; step < 50; ++step) {
        // On the canvas a plain Tab would go through the shapes and leave with none selected,
        // which disables the very buttons to be reached. Ctrl+Tab moves on and keeps the
        // selection.
        press(Qt::Key_Tab, window->focusWidget() == canvas() ? Qt::ControlModifier : Qt::NoModifier);
        reached << window->focusWidget()->objectName();
    }
    QStringList clickable;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // The slider beside a pair of arrows takes the arrow keys.
        if (button->isEnabled() && !qobject_cast<const QToolButton*>(button))
            clickable << button->objectName();
    }
    EXPECT_THAT(reached, testing::IsSupersetOf(clickable));
    // The tool row, the shape menu, the swatches and the fill, order and delete, and the three at the bottom.
    EXPECT_EQ(clickable.size(), 14);
}

TEST_F(Editing, ThePressTakesTheTopmostShapeUnlessItIsOnAHandle)
{
    add(Rectangle);
    add(Image);
    // Both shapes cover this point, and the picture, added last, is on top.
    clickCanvas({100, 140});
    EXPECT_EQ(selected().name, u"red.png"_s);

    EXPECT_THAT(pickFromButton("RemoveBB", 0), ElementsAre(u"矩形 1"_s, u"red.png"_s));
    // This is the rectangle's upper left handle, 3 pixels outside 80, 122, and the picture covers
    // it. The handle of the selected shape still wins. Moving the left edge by 100 takes it past
    // the right one at 160, so it ends at 180 with a width of -20, and the shape keeps the
    // negative width.
    dragOnCanvas({77, 119}, {177, 119});
    EXPECT_EQ(selected().ichi, (basyo{180, 122, -20, 50}));

    // Sent to the window, since the point lies 10 pixels to the left of the canvas. It clears the
    // selection, so the next press finds no handle and takes the topmost shape again.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, canvas()->mapTo(window, QPoint(-10, 50)));
    EXPECT_EQ(window->document().target(), 0);
    dragOnCanvas({100, 140}, {110, 140});
    EXPECT_EQ(selected().ichi, (basyo{80, 117, 100, 60}));
}

TEST_F(Editing, TheScreenKeepsNoTraceOfADraggedShape)
{
    for (const ShapeKind kind : {Ellipse, Text})
        add(kind);
    dragOnCanvas({90, 130}, {30, 40});
    dragOnCanvas({150, 150}, {200, 260});
    QApplication::processEvents();
    const QRect area(canvas()->mapTo(window, QPoint()), canvas()->size());
    const QImage shown = window->screen()->grabWindow(window->winId()).toImage().copy(area);
    // Remains of an earlier position that were not repainted would differ from the picture
    // composed afresh.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), drawing().compose(1));
}

TEST_F(Editing, TheObjectMenuMovesTheSelectedShapeAndStopsAtTheEnds)
{
    EXPECT_FALSE(test::menuItem(window, "CanvasNewRect")->isEnabled());
    EXPECT_FALSE(test::menuItem(window, "ObjectDelete")->isEnabled());
    add(Rectangle);
    choose(window, "CanvasNewRect");
    choose(window, "CanvasNewRect");

    // Each string gives the numbers of the three rectangles from back to front, with the third one
    // selected throughout. The first and the fourth command run into an end and leave the order
    // alone.
    const std::pair<const char*, QString> steps[] = {
        {"ObjectOrderUp", u"123"_s},   {"ObjectOrderDown", u"132"_s}, {"ObjectOrderToBack", u"312"_s},
        {"ObjectOrderDown", u"312"_s}, {"ObjectOrderUp", u"132"_s},   {"ObjectOrderToFront", u"123"_s},
    };
    for (const auto& [item, order] : steps) {
        choose(window, item);
        EXPECT_EQ(names().join(QString()).remove(u"矩形 "_s), order) << item;
        EXPECT_EQ(selected().name, u"矩形 3"_s);
    }
    choose(window, "ObjectDelete");
    EXPECT_EQ(names().size(), 2);
}

TEST_F(Editing, TheInspectorEditsAFigureAndTheNextOneTakesItsLooks)
{
    add(Rectangle);
    pick("PopupMenu1", u"4"_s);
    // Two colours for three clicks on the swatches: the second click on IroErabi1 finds none left,
    // as if the panel had been cancelled, and blue has to stay.
    desktop.colors = {Qt::red, Qt::blue};
    for (const char* control : {"IroErabi0", "IroErabi1", "IroErabi1", "FillCB"})
        click(window, control);
    slider("Slider4")->setValue(40);
    EXPECT_EQ(text("TransST"), u"40%"_s);
    // The control shows the complement of the stored value: 40% on the slider is an msk of 60.
    EXPECT_EQ(selected().msk, 60);

    add(Ellipse);
    for (const Katachi& shape : drawing().obj) {
        EXPECT_EQ(shape.sen_futosa, 4);
        EXPECT_EQ(shape.sen_iro, QColor(Qt::red));
        EXPECT_EQ(shape.nuri_iro, QColor(Qt::blue));
        EXPECT_TRUE(shape.toumei);
    }
    // Line, colours and fill pass on to the next figure, but the transparency does not.
    EXPECT_EQ(selected().msk, 0);
    EXPECT_EQ(drawing().obj[0].msk, 60);

    // With a picture added in between, the next rectangle starts from the usual looks again.
    add(Image);
    add(Rectangle);
    EXPECT_EQ(selected().sen_futosa, 1);
    EXPECT_FALSE(selected().toumei);
}

TEST_F(Editing, ATextsHeightFollowsItsLinesAndItsSize)
{
    add(Text);
    const basyo first = selected().ichi;
    EXPECT_EQ(selected().moji_font, u"Osaka"_s);
    test::type(window, "EditField1", u"一\n二\n三"_s);
    // Three lines take three times the height of one, while the place and the width stay.
    EXPECT_EQ(selected().ichi, (basyo{first.L, first.T, first.W, 3 * first.H}));

    pick("PopupMenu4", u"24"_s);
    // Twice the size makes three lines about as high as six of the first, and five leaves room for
    // rounding in the font's metrics.
    EXPECT_GT(selected().ichi.H, 5 * first.H);
    const QImage plain = drawing().compose();
    click(window, "CheckBox1");
    const QImage bold = drawing().compose();
    click(window, "CheckBox2");
    EXPECT_NE(bold, plain);
    EXPECT_NE(drawing().compose(), bold);

    auto* fonts = find<QComboBox>(window, "PopupMenu5");
    // Stepping through the closed list with a key has to apply the font just as picking it does.
    QTest::keyClick(fonts, Qt::Key_Down);
    EXPECT_EQ(selected().moji_font, fonts->currentText());

    add(Text);
    // A new text starts at the usual size, even though the one before it was set to 24.
    EXPECT_EQ(text("PopupMenu4"), u"12"_s);
    EXPECT_EQ(text("EditField1"), u"文字 2"_s);
}

// Setting the lines of a long name costs its whole length, so a key sets them once, for the height and the picture.
TEST_F(Editing, AKeyTypedIntoALongTextSetsItsLinesOnce)
{
    add(Text);
    auto* field = find<ExTextAreaClass>(window, "EditField1");
    field->setText(test::digits(20'000));
    field->setFocus();
    field->moveCursor(QTextCursor::End);
    // Painting first makes sure that the lines of the text as it stands are already laid out and
    // do not count below.
    canvas()->repaint();

    // The counter also holds layouts made before this point, so only the difference says
    // something.
    const int before = TextLayoutCache::layoutsMade();
    QTest::keyClick(field, Qt::Key_5);
    canvas()->repaint();
    EXPECT_EQ(TextLayoutCache::layoutsMade() - before, 1);

    // A copy starts without lines of its own, and sets them afresh.
    const Drawing fresh = drawing();
    EXPECT_EQ(selected().name, test::digits(20'000) + u'5');
    // The height that the shape got through its cached lines has to agree with one computed
    // without them.
    EXPECT_EQ(selected().ichi.H, textSize(fresh.obj.last(), selected().ichi.W).height());
    EXPECT_EQ(drawing().compose(), fresh.compose());
}

TEST_F(Editing, SizeCommandsStartFromThePicturesOwnSize)
{
    add(Image);
    // If a command worked on the current size, the second step would stay at 70 x 42 after the
    // first. The percentages refer to the picture's own 100 x 60.
    const std::pair<QString, QSize> steps[] = {
        {u"70%に縮小する"_s, {70, 42}}, {u"元のサイズにする（100%）"_s, {100, 60}}, {u"２倍に拡大する"_s, {200, 120}}};
    for (const auto& [command, size] : steps) {
        pick("EffectPM", command);
        EXPECT_EQ(selected().ichi.rect(), QRect({70, 117}, size));
        // The list works as a menu of commands and has to be blank again after each one.
        EXPECT_EQ(text("EffectPM"), QString());
    }
    // Pulls the upper left handle of the 200 x 120 picture 150 to the right, which leaves 50 x
    // 120. The next command keeps the width and sets the height to 50 x 60 / 100 = 30.
    dragOnCanvas({67, 114}, {217, 114});
    pick("EffectPM", u"縦横の比率を元画像に合わせる"_s);
    EXPECT_EQ(selected().ichi, (basyo{220, 117, 50, 30}));
    click(window, "WhiteCB");
    EXPECT_TRUE(selected().toumei);
}

TEST_F(Editing, SelectingAShapeChangesNothingInIt)
{
    // Values that the controls cannot show exactly, such as a carriage return in a name or an msk
    // of 1e30. If filling the inspector wrote its rounded values back, merely selecting a shape
    // would alter the file.
    const Drawing odd{
        .obj = {
            {.syurui = u"文字"_s,
             .ichi = {0, 0, 50, 99},
             .name = u"a\rb"_s,
             .moji_size = 21,
             .moji_bold = true,
             .msk = 12.5},
            {.syurui = u"矩形"_s, .ichi = {60, 0, 50, 50}, .name = u"-"_s, .sen_futosa = 40, .toumei = true},
            {.syurui = u"画像"_s, .ichi = {120, 0, 50, 50}, .toumei = true, .msk = 1e30},
        }};
    window->MyDataRead(folder.write(u"odd.nsd"_s, serializeDrawing(odd)));
    // Returns to the first shape at the end, so that each one is also left for another.
    for (const int row : {0, 1, 2, 0}) {
        pickFromButton("RemoveBB", row);
        EXPECT_EQ(window->document().target(), row + 1);
    }
    // 100 - 12.5 is 87.5, shown without its fraction, while the stored value stays 12.5.
    EXPECT_EQ(text("TransST"), u"87%"_s);
    EXPECT_TRUE(find<QCheckBox>(window, "CheckBox1")->isChecked());
    EXPECT_TRUE(drawing() == odd);
}

TEST_F(Editing, DropsBecomeOneShapeEach)
{
    add(Image);
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(folder.path(u"red.png"_s)), QUrl::fromLocalFile(folder.write(u"a"_s, "text"))});
    // File managers offer the address as text too. The drop has to yield the picture and not a
    // text shape beside it.
    file.setText(file.urls().first().toString());
    QMimeData words;
    words.setText(u"some words"_s);
    QImage clear(10, 10, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);

    test::drop(canvas(), file);
    test::drop(canvas(), words);
    test::dropPicture(canvas(), clear);
    EXPECT_THAT(names(), ElementsAre(u"red.png"_s, u"red.png"_s, u"some words"_s, u"画像 3"_s));
    // A transparent picture lands on white, as the file format stores three bytes per pixel and
    // has no place for transparency.
    EXPECT_EQ(selected().pic.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_FALSE(test::dropPicture(find(window, "GroupBox2"), clear));
    // The second file of the first drop is not a picture. It is reported by name and does not hold
    // back the one beside it.
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages[0].contains(u"「a」"_s)) << desktop.messages[0].toStdString();
}

TEST_F(Editing, AFileChosenForAPictureThatHoldsNoneOrOnlyPartOfOneSaysWhy)
{
    // Keeps the first nine tenths of a valid picture, so the format is still recognised but the
    // pixels are incomplete. That has to be told apart from a file in no known format.
    const auto cut = [](const char* format) {
        QBuffer buffer;
        EXPECT_TRUE(QImage(64, 48, QImage::Format_RGB32).save(&buffer, format));
        return buffer.data().first(buffer.data().size() * 9 / 10);
    };
    const std::pair<QString, QString> refusals[] = {
        {folder.write(u"notes.txt"_s, "no picture"), u"読み込める形式の画像ではありません。"_s},
        {folder.write(u"cut.bmp"_s, cut("bmp")), u"画像データが壊れています。"_s},
        {folder.write(u"cut.jpg"_s, cut("jpeg")), u"画像データが壊れています。"_s},
    };
    for (const auto& [path, reason] : refusals) {
        desktop.paths << path;
        // The button's name is built from the number of the kind, so it follows a change in the
        // order of ShapeKind.
        click(window, controls::memberName("KatachiButton", qToUnderlying(Image)));
    }
    EXPECT_THAT(names(), ElementsAre());
    ASSERT_EQ(desktop.messages.size(), std::size(refusals));
    for (size_t i = 0; i < std::size(refusals); ++i) {
        const QString& message = desktop.messages[i];
        EXPECT_TRUE(message.contains(u"「%1」"_s.arg(QFileInfo(refusals[i].first).fileName())))
            << message.toStdString();
        EXPECT_TRUE(message.contains(refusals[i].second)) << message.toStdString();
    }
}

TEST_F(Editing, ADrawingThatIsDraggedOutIsNotDroppedOnItself)
{
    const QImage picture = drawing().compose();
    // Starts on an empty spot and ends outside the canvas, which drags out the whole drawing.
    dragOnCanvas({20, 20}, {-20, 20});
    test::dropPicture(canvas(), picture);
    EXPECT_EQ(names().size(), 0);
    // A new click ends that drag, after which the same picture is welcome.
    clickCanvas({20, 20});
    test::dropPicture(canvas(), picture);
    EXPECT_EQ(names().size(), 1);
}

TEST_F(Editing, SizeAndZoomReachTheCanvasTheLabelsAndTheNextWindow)
{
    EXPECT_EQ(canvas()->mapTo(window->content(), QPoint()), QPoint(45, 73));
    EXPECT_EQ(QSize(slider("Slider1")->maximum(), slider("Slider2")->maximum()), QSize(300, 320));
    click(find(window, "LittleArrows1"), "Up");
    click(find(window, "LittleArrows2"), "Down");
    for (int page = 0; page < 5; ++page)
        QTest::keyClick(slider("Slider3"), Qt::Key_PageUp);
    pick("FileTypePM", u"TIFF"_s);
    EXPECT_EQ(QRect(canvas()->mapTo(window->content(), QPoint()), canvas()->size()), QRect(44, 73, 241, 293));
    // 1.5 x 241 is 361.5 and 1.5 x 293 is 439.5, and both are rounded up.
    EXPECT_THAT((QStringList{text("StaticText1"), text("StaticText2"), text("StaticText12"), text("StaticText6")}),
                ElementsAre(u"241pixels"_s, u"293pixels"_s, u"150%"_s, u"362 x 440 pixels"_s));

    window->resizeContent({640, 500});
    QApplication::processEvents();
    // The slider limits follow the window: 640 less 240 gives 400, and 500 less 200 gives 300.
    EXPECT_EQ(QSize(slider("Slider1")->maximum(), slider("Slider2")->maximum()), QSize(400, 300));
    EXPECT_EQ(canvas()->mapTo(window->content(), QPoint()), QPoint(94, 63));

    // The whole drawing is compared, so a new window takes over the size, the zoom and the file
    // type together.
    EXPECT_TRUE(newWindow()->document().drawing() == drawing());
}

TEST_F(Editing, ADrawingWiderThanTheWindowWidensItAndTheWidthSlider)
{
    window->MyDataRead(folder.write(u"wide.nsd"_s, serializeDrawing({.size = {400, 300}})));
    QApplication::processEvents();
    // The backdrop is 238 narrower than the window, and its frame takes 2 of its width.
    EXPECT_EQ(window->contentSize(), QSize(640, 520));
    EXPECT_EQ(QSize(slider("Slider1")->maximum(), slider("Slider2")->maximum()), QSize(400, 320));
    // The backdrop offers 320 in height, so a drawing of 300 is centred with 10 above it.
    EXPECT_EQ(canvas()->geometry(), QRect(0, 10, 400, 300));
}

TEST_F(Editing, ALargeDrawingOpensWholeAndScrolls)
{
    // 0.29 times 100 falls just below 29 in floating point, so a label that cuts the fraction off
    // would show 28%.
    const Drawing large{.size = {900, 5}, .output = {.mExpZoom = 0.29}};
    window->MyDataRead(folder.write(u"large.nsd"_s, serializeDrawing(large)));
    // Two changes of the window's size give the slider limits two chances to cut the width of 900,
    // and neither may do so.
    window->resizeContent({540, 500});
    window->resizeContent({540, 520});
    EXPECT_TRUE(drawing() == large);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(text("StaticText12"), u"29%"_s);
    EXPECT_EQ(text("StaticText6"), u"261 x 1 pixels"_s);

    QScrollBar* bar = find<QAbstractScrollArea>(window, "BackRect")->horizontalScrollBar();
    EXPECT_TRUE(test::waitUntil([bar] { return bar->isVisible(); }));
    bar->setValue(bar->maximum());
    // Scrolled to the end, the right edge of the canvas meets that of its parent. QRect::right()
    // is the last pixel inside, hence the 1.
    EXPECT_EQ(canvas()->geometry().right() + 1, canvas()->parentWidget()->width());

    // This size fills the backdrop exactly, so the scroll bar has to go and the canvas returns to
    // the origin.
    window->MyDataRead(folder.write(u"fitting.nsd"_s, serializeDrawing({.size = {300, 320}})));
    EXPECT_TRUE(test::waitUntil([bar] { return !bar->isVisible(); }));
    EXPECT_EQ(canvas()->geometry(), QRect(0, 0, 300, 320));
}
