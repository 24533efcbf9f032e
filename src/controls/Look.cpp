#include "controls/Look.h"

#include "platform/Literals.h"

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace controls {
namespace {

class FormStyle : public QProxyStyle {
public:
    FormStyle()
        : QProxyStyle(u"Fusion"_s)
    {}

    /// Every menu bar asks for the icon of its overflow button, which our windows are too wide ever to show, and
    /// making that icon loads all of Qt's picture plug-ins.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        const bool inMenuBar = qobject_cast<const QMenuBar*>(widget);
        return inMenuBar && icon == SP_ToolBarHorizontalExtensionButton
                   ? QIcon()
                   : QProxyStyle::standardIcon(icon, option, widget);
    }

    /// The base style marks a menu title only while its menu is open, which leaves the keyboard's place on the bar
    /// unseen after Alt.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_MenuBarItem && widget && widget->hasFocus() && (option->state & State_Selected)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem marked = *item;
                marked.state |= State_Sunken;
                QProxyStyle::drawControl(element, &marked, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

void applyLook()
{
    constexpr int kMenuTextSize = 13;
    QApplication::setStyle(new FormStyle);
    QApplication::setFont(formFont(kMenuTextSize));
}

QFont formFont(int size)
{
    // Named, because in any locale but Japanese the fallback would draw kanji in their Chinese forms.
    QFont font(u"Noto Sans CJK JP"_s);
    font.setPixelSize(size);
    return font;
}

void setTextSize(QWidget* control, int size)
{
    QFont font = control->font();
    font.setPixelSize(size);
    control->setFont(font);
}

void setTextFont(QWidget* control, QStringView name)
{
    QFont font = control->font();
    const bool fixedPitch = name == u"Courier";
    font.setFamilies(fixedPitch ? QStringList{u"Courier"_s, u"Noto Sans Mono CJK JP"_s} : formFont().families());
    font.setStyleHint(fixedPitch ? QFont::Monospace : QFont::AnyStyle);
    control->setFont(font);
}

void setTextColor(QWidget* control, const QColor& color)
{
    QPalette palette;
    if (color.isValid()) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::WindowText, color);
            palette.setColor(group, QPalette::Text, color);
        }
    }
    control->setPalette(palette);
}

} // namespace controls
