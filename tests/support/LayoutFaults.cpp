/*
 * Measures the controls of a window as they stand and turns what looks wrong into lines of text.
 * Layout faults are found panel by panel: each visible direct child is checked for its caption,
 * its place in the panel and its overlap with the children after it. Mnemonic faults are found by
 * gathering the Alt keys with their owners and reporting those that have several. An empty list
 * means that nothing was found.
 */
#include "support/LayoutFaults.h"

#include "controls/Panel.h"
#include "platform/Literals.h"

#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace test {
namespace {

QRect labelText(const QLabel& label)
{
    // A caption's "&" marks its mnemonic, and takes no room.
    const int flags = label.alignment().toInt() | (label.wordWrap() ? Qt::TextWordWrap : 0)
                      | (label.buddy() ? Qt::TextShowMnemonic : 0);
    // The text is laid out from the label's rectangle but not cut to it, so a result larger than
    // the label shows that the text does not fit.
    return label.fontMetrics().boundingRect(label.rect(), flags, label.text());
}

/// Lines are higher than their letters, so a caption may lose this much of its height unharmed.
constexpr int kLeading = 4;

bool fits(const QLabel& label)
{
    const QRect text = labelText(label);
    // A text 17 high still fits a label 13 high, since 17 - 4 = 13, but not one of 12.
    return label.text().isEmpty() || (text.width() <= label.width() && text.height() - kLeading <= label.height());
}

bool fits(const QAbstractButton& button)
{
    const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    const auto* push = qobject_cast<const QPushButton*>(&button);
    const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    // A push button with a 16-pixel icon and a menu needs 6 + (16 + 4) + 12 = 38 pixels beside its
    // text; a button of another kind is given 19.
    const int trimmings = push ? 6 + icon + (push->menu() ? 12 : 0) : 19;
    return button.text().isEmpty()
           || (text.width() + trimmings <= button.width() && text.height() - kLeading <= button.height());
}

bool fits(const QComboBox& popup)
{
    QStyleOptionComboBox option;
    option.initFrom(&popup);
    const QRect room =
        popup.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &popup);
    return popup.fontMetrics().horizontalAdvance(popup.currentText()) + 2 <= room.width();
}

bool captionFits(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return fits(*label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return fits(*button);
    if (const auto* popup = qobject_cast<const QComboBox*>(control))
        return fits(*popup);
    return true;
}

/// What of its panel a control covers with text or a frame; nothing for containers and canvases.
QRect inkOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text().isEmpty() ? QRect() : labelText(*label).translated(label->pos()).adjusted(0, 2, 0, -2);
    // These come before the loop, as they are QAbstractButtons too: a check box stretched beyond
    // its size hint is empty there, and may be covered.
    if (control->inherits("QCheckBox") || control->inherits("QRadioButton"))
        return QRect(control->pos(), control->size().boundedTo(control->sizeHint())).adjusted(0, 2, -2, -2);
    // One pixel off each side lets frames share an edge: neighbours may overlap by two pixels
    // before their ink meets.
    for (const char* kind : {"QAbstractButton", "QComboBox", "QLineEdit", "QAbstractScrollArea", "QSlider"}) {
        if (control->inherits(kind))
            return control->geometry().adjusted(1, 1, -1, -1);
    }
    return {};
}

/// A caption whose text comes nearer to a side of its window than this seems cut off by the frame.
constexpr int kEdgeRoom = 4;

bool isAtTheEdge(const QWidget* control)
{
    const auto* label = qobject_cast<const QLabel*>(control);
    if (!label || label->text().isEmpty())
        return false;
    const QRect text = labelText(*label).translated(label->mapTo(label->window(), QPoint()));
    // right() is the last pixel of the text: in a window 100 wide it may be 95, which leaves four
    // free, but not 96.
    return text.left() < kEdgeRoom || text.right() >= label->window()->width() - kEdgeRoom;
}

QStringList faultsOf(const Panel* panel)
{
    QList<QWidget*> controls = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    controls.removeIf([](const QWidget* control) { return !control->isVisible() || control->isWindow(); });

    QStringList faults;
    while (!controls.isEmpty()) {
        // Taking the control out of the list leaves only later ones to compare it with, so a pair
        // is reported once.
        const QWidget* control = controls.takeFirst();
        const QRect ink = inkOf(control);
        if (!captionFits(control))
            faults << control->objectName() + u" is clipped"_s;
        if (!ink.isEmpty() && !panel->rect().contains(ink))
            faults << control->objectName() + u" sticks out"_s;
        else if (isAtTheEdge(control))
            faults << control->objectName() + u" lies at the window's edge"_s;
        for (const QWidget* other : controls) {
            if (ink.intersects(inkOf(other)))
                faults << control->objectName() + u" overlaps "_s + other->objectName();
        }
    }
    return faults;
}

/// What takes the keyboard by Alt and a letter, by the letter, and who.
QMultiMap<QString, QString> mnemonicsOf(const QWidget* window, Mnemonics among)
{
    QMultiMap<QString, QString> keys;
    const auto note = [&](const QWidget* control, const QString& text, const QString& who) {
        // Asked relative to the window, so that the answer does not depend on the window itself
        // being shown.
        if (among == Mnemonics::OfWhatShows && !control->isVisibleTo(window))
            return;
        if (const QKeySequence key = QKeySequence::mnemonic(text); !key.isEmpty())
            keys.insert(key.toString(), who);
    };
    for (const QLabel* label : window->findChildren<QLabel*>())
        note(label, label->text(), label->objectName());
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        note(button, button->text(), button->objectName());
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        for (const QAction* title : bar->actions())
            note(bar, title->text(), u"the menu "_s + title->text());
    }
    return keys;
}

} // namespace

QStringList mnemonicFaults(const QWidget* window, Mnemonics among)
{
    QStringList faults;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() && QKeySequence::mnemonic(label->text()).isEmpty())
            faults << label->objectName() + u" has no mnemonic"_s;
    }
    const QMultiMap<QString, QString> keys = mnemonicsOf(window, among);
    for (const QString& key : keys.uniqueKeys()) {
        // values() gives the latest entry first; reversed, the owners read in the order in which
        // they were noted: labels, buttons, then menus.
        if (const QStringList owners = keys.values(key); owners.size() > 1)
            faults << key + u" leads to "_s + QStringList(owners.rbegin(), owners.rend()).join(u" and "_s);
    }
    return faults;
}

QStringList layoutFaults(const QWidget* window)
{
    // Pending show, resize and layout events have to run first, or the geometry read below could
    // be out of date.
    QApplication::processEvents();
    if (!window->isVisible())
        return {u"the window is not shown"_s};
    QStringList faults;
    for (const Panel* panel : window->findChildren<Panel*>())
        faults << faultsOf(panel);
    return faults;
}

} // namespace test
