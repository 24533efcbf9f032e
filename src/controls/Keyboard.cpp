#include "controls/Keyboard.h"

#include "controls/MenuBar.h"
#include "platform/Literals.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

/// A key that Alt changes, on its way to a field that takes text: no mnemonic has claimed it, so it is typed nowhere.
/// AltGr, and Ctrl with Alt, which some keyboards use in its place, still type.
bool isAltText(const QObject* watched, const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (!(modifiers & Qt::AltModifier) || (modifiers & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && widget->testAttribute(Qt::WA_InputMethodEnabled) && !event.text().isEmpty()
           && event.text().front().isPrint();
}

/// The window that a dialog served: the one that it was opened over.
QWidget* servedWindow(const QWidget* dialog)
{
    QWidget* parent = dialog->parentWidget();
    return parent ? parent->window() : nullptr;
}

bool isPopup(const QWidget* widget)
{
    return widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip;
}

class KeyboardRules : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            return isAltText(watched, *static_cast<QKeyEvent*>(event));
        // A window manager that minimises a window tells of it too; that is no dialog closing.
        if (event->type() == QEvent::Show && watched->isWidgetType() && !event->spontaneous()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && !isPopup(widget) && !widget->testAttribute(Qt::WA_ShowWithoutActivating))
                m_lastShown = widget;
        }
        if (event->type() == QEvent::Hide && watched->isWidgetType() && !event->spontaneous()) {
            auto* widget = static_cast<QWidget*>(watched);
            // Only while the program has the keyboard: a dialog that closes by itself takes none from other programs.
            if (widget->isWindow() && !isPopup(widget) && servedWindow(widget)
                && QGuiApplication::applicationState() == Qt::ApplicationActive)
                giveBack(widget);
        }
        return false;
    }

private:
    /// Gives the served window back the keyboard once the dialog has gone, unless another window of the program has
    /// taken it in the meantime, or has been shown since, such as the window of a file chosen in the dialog, which
    /// gets it instead. Qt leaves the choice to the window manager, which may choose another window, or none.
    void giveBack(QWidget* dialog)
    {
        QPointer<QWidget> served = servedWindow(dialog);
        QTimer::singleShot(0, this, [this, served, before = m_lastShown] {
            const QWidget* active = QApplication::activeWindow();
            if (active && active->isVisible())
                return;
            QWidget* shownSince =
                m_lastShown != before && m_lastShown && m_lastShown->isVisible() ? m_lastShown.data() : nullptr;
            if (QWidget* next = shownSince ? shownSince : served.data(); next && next->isVisible())
                next->activateWindow();
        });
    }

    /// The window of the program that was shown last, popups and windows that take no keyboard aside.
    QPointer<QWidget> m_lastShown;
};

} // namespace

void controls::installKeyboardRules()
{
    std::unique_ptr<QObject>& rules = controls::KeyboardState::current().rules;
    rules = std::make_unique<KeyboardRules>();
    qApp->installEventFilter(rules.get());
}

QString controls::withMnemonic(const QString& text, QChar key)
{
    QString shown = menuText(text);
    if (key.isNull())
        return shown;
    const auto isJapanese = [](QChar character) { return character.unicode() >= 0x3000; };
    if (std::ranges::none_of(shown, isJapanese)) {
        qsizetype at = -1;
        for (qsizetype index = 0; index < shown.size(); ++index) {
            if (shown[index].toCaseFolded() != key.toCaseFolded())
                continue;
            const bool startsWord = index == 0 || !shown[index - 1].isLetterOrNumber();
            if (startsWord || at < 0)
                at = index;
            if (startsWord)
                break;
        }
        if (at >= 0)
            return shown.insert(at, u'&');
    }
    qsizetype end = shown.size();
    if (shown.endsWith(u':') || shown.endsWith(u'：'))
        --end;
    return shown.insert(end, u"(&"_s + key.toUpper() + u')');
}
