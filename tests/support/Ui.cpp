/*
 * Drives a window through its widgets: a control is looked up by name with `find`, which throws if
 * there is none, and then gets mouse clicks, inserted text, a triggered action or drag events.
 * Waiting goes through `waitUntil`, whose time limit and test for hopelessness are function-local
 * statics, so a change to either holds for the whole process until the next one.
 */
#include "support/Ui.h"

#include "controls/EditFields.h"
#include "controls/MenuBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

namespace test {

namespace {

std::chrono::seconds& patience()
{
    using namespace std::chrono_literals;
    static std::chrono::seconds patience = 30s;
    return patience;
}

std::function<QString()>& hopelessness()
{
    static std::function<QString()> hopeless;
    return hopeless;
}

} // namespace

bool waitUntil(const std::function<bool()>& condition)
{
    const auto milliseconds = std::chrono::milliseconds(patience()).count();
    QString hopeless;
    const auto endsTheWait = [&] {
        // The condition is asked first, so a wait that is fulfilled does not ask for a reason to
        // give up. An empty function is skipped, as calling it would throw.
        return condition() || (hopelessness() && !(hopeless = hopelessness()()).isEmpty());
    };
    // The wait also ends with true when a reason to give up was found; `hopeless` tells the two
    // apart.
    if (QTest::qWaitFor(endsTheWait, int(milliseconds)) && hopeless.isEmpty())
        return true;
    if (!hopeless.isEmpty())
        std::fprintf(stderr, "Gave up waiting at once: %s\n", qPrintable(hopeless));
    // One last look, since the condition may have come true after it was last asked.
    return condition();
}

void setHopelessness(std::function<QString()> hopeless)
{
    hopelessness() = std::move(hopeless);
}

std::chrono::seconds setPatience(std::chrono::seconds wait)
{
    return std::exchange(patience(), wait);
}

void activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    EXPECT_TRUE(waitUntil([window] { return window->isActiveWindow(); }));
}

void click(QWidget* window, QAnyStringView name)
{
    QWidget* control = find(window, name);
    EXPECT_TRUE(control->isVisibleTo(window)) << name.toString().toStdString() << " is hidden";
    // A check box or radio button may be wider than its indicator and caption, and a click beyond
    // them does nothing. Six pixels from the left edge hits the indicator.
    const bool hasIndicator = qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control);
    const QPoint middle = control->rect().center();
    QTest::mouseClick(control, Qt::LeftButton, {}, hasIndicator ? QPoint(6, middle.y()) : middle);
}

void type(QWidget* window, QAnyStringView name, const QString& text)
{
    QWidget* field = find(window, name);
    EXPECT_TRUE(field->isEnabled()) << name.toString().toStdString() << " is disabled";
    field->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->selectAll();
        // Replaces the selection and, unlike setText, respects the field's validator.
        line->insert(text);
    } else {
        auto* area = find<QPlainTextEdit>(window, name);
        area->selectAll();
        area->insertPlainText(text);
    }
}

QString textOf(const QWidget* window, QAnyStringView name)
{
    const QWidget* control = find(window, name);
    if (const auto* area = qobject_cast<const ExTextAreaClass*>(control))
        return area->text();
    if (const auto* popup = qobject_cast<const QComboBox*>(control))
        return popup->currentText();
    // Labels, buttons and line edits have this property; a control without it gives an empty
    // string.
    return control->property("text").toString();
}

QAction* menuItem(QWidget* window, QAnyStringView name)
{
    // The item's state is brought up to date before it is looked up. Menu bars deeper down than
    // the window's direct children are not refreshed.
    for (MenuBar* bar : window->findChildren<MenuBar*>(Qt::FindDirectChildrenOnly))
        bar->refresh();
    return find<QAction>(window, name);
}

void choose(QWidget* window, QAnyStringView name)
{
    QAction* item = menuItem(window, name);
    EXPECT_TRUE(item->isEnabled()) << name.toString().toStdString() << " is disabled";
    item->trigger();
}

bool drop(QWidget* target, const QMimeData& data)
{
    // Climbs to the nearest widget that accepts drops and stops at the window, which need not
    // accept them. The middle below is that of the widget found.
    while (!target->acceptDrops() && !target->isWindow())
        target = target->parentWidget();
    const QPoint middle = target->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    // A target that refuses the drag on entering gets no drop event.
    if (!enter.isAccepted())
        return false;
    QDropEvent release(middle, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
    return release.isAccepted();
}

bool dropFiles(QWidget* target, const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    QMimeData data;
    data.setUrls(urls);
    return drop(target, data);
}

bool dropPicture(QWidget* target, const QImage& picture)
{
    QMimeData data;
    data.setImageData(picture);
    return drop(target, data);
}

} // namespace test
