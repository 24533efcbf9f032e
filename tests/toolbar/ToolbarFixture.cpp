/*
 * Sets up the window and bar for the tests and translates between short word notation, item
 * positions and real mouse events. The constructor opens the bar before it connects the signals,
 * so the log does not contain what opening reports. Points are given in the bar's coordinates and
 * mapped to the window, and Qt then delivers the events as it would a user's.
 */
#include "ToolbarFixture.h"

#include "support/Ui.h"
#include "toolbar/ZtToolBarSpaces.h"

#include <QTest>
#include <QTimer>

QImage plainPicture(int width, int height, const QColor& color)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(color);
    return picture;
}

ToolbarFixture::ToolbarFixture()
{
    // The window is a member of the fixture, so Qt must not delete it when it closes.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.setMenus({MenuItem::menu("FileMenu", u"File"_s, {})}, nullptr);
    bar.Event_Open();
    test::activate(&window);

    QObject::connect(&bar, &ZtToolbar::Action, [this](int index, const ZtToolBarItem* item) {
        m_heard << u"Action %1 %2"_s.arg(index).arg(item->Caption());
    });
    QObject::connect(&bar, &ZtToolbar::Reordered, [this] { m_heard << u"Reordered"_s; });
    QObject::connect(&bar, &ZtToolbar::Modified, [this] { m_heard << u"Modified"_s; });
    QObject::connect(&bar, &ZtToolbar::Resized, [this](int delta) { m_heard << u"Resized %1"_s.arg(delta); });
    QObject::connect(&bar, &ZtToolbar::ModeChanged,
                     [this](ToolbarMode mode) { m_heard << u"ModeChanged %1"_s.arg(int(mode)); });
}

void ToolbarFixture::add(const QString& words)
{
    const QImage icon = plainPicture(32, 32, Qt::red);
    // Words are split at single spaces, so two spaces in a row would add a button with an empty
    // caption.
    for (const QString& word : words.split(u' ')) {
        if (word == u'|')
            bar.AddItem(new ZtToolBarSeparator);
        else if (word == u'_')
            bar.AddItem(new ZtToolBarFixedSpace(20));
        else if (word == u'~')
            bar.AddItem(new ZtToolBarDynamicSpace);
        else if (word.startsWith(u'*'))
            bar.AddItem(new ZtToolBarStickyButton(word.sliced(1), icon));
        else
            bar.AddItem(new ZtToolBarButton(word, icon));
    }
}

QString ToolbarFixture::row() const
{
    // Items are recognized by caption. Only the 20-pixel space that add() makes becomes "_"; one
    // of 8 pixels would show as "(Fixed Space : 8 px)".
    const QHash<QString, QString> signs{
        {u"Separator"_s, u"|"_s}, {u"(Fixed Space : 20 px)"_s, u"_"_s}, {u"(Dynamic Space)"_s, u"~"_s}};
    QStringList words;
    for (const ZtToolBarItem* item : bar.Items())
        words << signs.value(item->Caption(), item->Caption());
    return words.join(u' ');
}

QPoint ToolbarFixture::middleOf(int index) const
{
    // Items start 13 pixels into the bar, so a second button after one of 48 pixels has its middle
    // at 13 + 48 + 24 = 85. The index must exist, since Item() gives null otherwise.
    return {13 + bar.ItemX(index) + bar.Item(index)->Width(bar.Mode()) / 2, bar.height() / 2};
}

void ToolbarFixture::press(QPoint at, Qt::KeyboardModifiers keys, Qt::MouseButton button)
{
    // The event goes to the window rather than to the bar, so Qt finds the target itself and keeps
    // sending moves and the release to the pressed widget, even outside it.
    QTest::mousePress(window.windowHandle(), button, keys, bar.mapTo(&window, at));
}

void ToolbarFixture::moveTo(QPoint at, Qt::KeyboardModifiers keys)
{
    // QTest::mouseMove takes no modifier keys, hence the general call.
    QTest::mouseEvent(QTest::MouseMove, window.windowHandle(), Qt::NoButton, keys, bar.mapTo(&window, at));
}

void ToolbarFixture::release(QPoint at, Qt::MouseButton button)
{
    QTest::mouseRelease(window.windowHandle(), button, {}, bar.mapTo(&window, at));
}

void ToolbarFixture::click(QPoint at, Qt::MouseButton button)
{
    press(at, {}, button);
    release(at, button);
}

void ToolbarFixture::clickCornerButton(Qt::KeyboardModifiers keys)
{
    const QWidget* button = test::find(&window, "ToolbarButton");
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, keys, button->mapTo(&window, button->rect().center()));
}

QString ToolbarFixture::chooseInMenu(const std::function<void()>& open, const QString& choice)
{
    QStringList rows;
    // Ties the timer to this call. If open() brings up no menu, the timer may still be pending on
    // return, and its references to local variables would then be dangling.
    const QObject untilReturn;
    // Must be set before open(), which does not return while the menu is up; the timer fires
    // inside the menu's own event loop.
    QTimer::singleShot(0, &untilReturn, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            const QString text = (action->isChecked() ? u"✓"_s : QString()) + action->text();
            rows << (action->isSeparator() ? u"-"_s : action->isEnabled() ? text : u'[' + text + u']');
            // The choice is compared with the bare text, without check mark or brackets but with
            // doubled ampersands. Of equal texts the last wins.
            if (action->text() == choice)
                chosen = action;
        }
        if (chosen)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        // Needed when nothing matched or the row was disabled, as open() would otherwise never
        // return.
        menu->close();
    });
    open();
    return rows.join(u';');
}

QImage ToolbarFixture::picture() const
{
    return bar.grab().toImage();
}
