#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <stdexcept>

class QMimeData;

// Using a window as a person does, with its controls and menu items found by name.
namespace test {

/// The control of that name; its absence ends the test.
template <typename Control = QWidget>
Control* find(const QObject* window, QAnyStringView name)
{
    auto* control = window->findChild<Control*>(name.toString());
    if (!control)
        throw std::runtime_error("no control " + name.toString().toStdString());
    return control;
}

/// The windows of a class that are on the screen.
template <typename Kind>
QList<Kind*> shownWindows()
{
    QList<Kind*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<Kind*>(widget); window && window->isVisible())
            windows << window;
    }
    return windows;
}

/// Runs the event loop until `condition` holds; false if it still does not after the patience.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

/// How long `waitUntil` waits from now on; gives how long it waited before.
std::chrono::seconds setPatience(std::chrono::seconds wait);

/// From now on `waitUntil` gives up at once, and says why, while `hopeless` gives a reason: what it waits for can no
/// longer come. An empty function for none.
void setHopelessness(std::function<QString()> hopeless);

/// For a modal window, whose caller does not return: runs `user` on the next window of that class that comes up.
template <typename Kind>
void whenShown(std::function<void(Kind*)> user)
{
    auto* watch = new QTimer(qApp);
    QObject::connect(watch, &QTimer::timeout, watch, [watch, user = std::move(user)] {
        if (Kind* window = shownWindows<Kind>().value(0)) {
            watch->stop();
            user(window);
        }
    });
    watch->start(1);
}

/// Shows a window and waits until it is the active one.
void activate(QWidget* window);

/// A click of the mouse on a visible control.
void click(QWidget* window, QAnyStringView name);

/// Replaces the text of a field, as selecting it all and typing does.
void type(QWidget* window, QAnyStringView name, const QString& text);

/// The text that a label, button, field or popup shows.
QString textOf(const QWidget* window, QAnyStringView name);

/// A menu item in the state that opening its menu would show.
QAction* menuItem(QWidget* window, QAnyStringView name);

/// Chooses a menu item; the test fails if it is disabled.
void choose(QWidget* window, QAnyStringView name);

/// Drags something onto the middle of `target`; whether it, or a widget around it, took the drop.
bool drop(QWidget* target, const QMimeData& data);
bool dropFiles(QWidget* target, const QStringList& paths);
bool dropPicture(QWidget* target, const QImage& picture);

} // namespace test
