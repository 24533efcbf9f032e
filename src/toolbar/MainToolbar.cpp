/*
 * Turns a window's table of entries into the items of a toolbar, and gives the bar its skin. The
 * table is read twice: when the bar is filled, each entry becomes one item in the same order, and
 * when the bar reports an action, the item's caption is looked up in a copy of the table to find
 * the command to run. Captions are thus the link between items and commands. The sticky buttons
 * are pressed and released separately, by a function that the window calls with a caption.
 */
#include "toolbar/MainToolbar.h"

#include "platform/Bundle.h"
#include "platform/Literals.h"
#include "toolbar/ZtPictureExt.h"
#include "toolbar/ZtToolBarSpaces.h"

namespace toolbar {
namespace {

constexpr int kIconSize = 32;

QImage iconOf(const Entry& entry)
{
    return ZtPictureExt::ResizeTo(platform::sharpBundlePicture(entry.picture), kIconSize, kIconSize);
}

ZtToolBarItem* newItem(const Entry& entry)
{
    switch (entry.kind) {
    case Kind::Button:
        return new ZtToolBarButton(entry.caption, iconOf(entry));
    case Kind::Sticky:
        return new ZtToolBarStickyButton(entry.caption, iconOf(entry));
    case Kind::Separator:
        return new ZtToolBarSeparator;
    case Kind::DynamicSpace:
        return new ZtToolBarDynamicSpace;
    }
    // Reached only with a value outside the enumeration, since each named kind returns above.
    return nullptr;
}

/// A caption may go on after " : " with something that changes, and still names the same command.
void runCommand(const QList<Entry>& entries, const QString& caption)
{
    // With the caption "Zoom : 50%" the name is "Zoom"; a caption without the divider is taken
    // whole. Of two entries with the same name, the first one runs.
    const QString name = caption.section(u" : "_s, 0, 0);
    const auto entry = std::ranges::find_if(
        entries, [&name](const Entry& each) { return each.caption.compare(name, Qt::CaseInsensitive) == 0; });
    if (entry != entries.end() && entry->command)
        entry->command();
}

} // namespace

void setUp(ZtToolbar& bar, const QList<Entry>& entries)
{
    bar.Event_Open();
    bar.Customizable = false;
    bar.DragReorder = true;
    bar.SmoothResize = false;
    for (const Entry& entry : entries)
        bar.AddItem(newItem(entry));
    bar.setMode(ToolbarMode::IconsAndText);
    SetToolbarSkin(bar, Skin::White);
    // The table is captured by value, so the caller's list need not outlive this call.
    QObject::connect(&bar, &ZtToolbar::Action, &bar,
                     [entries](int /*index*/, const ZtToolBarItem* item) { runCommand(entries, item->Caption()); });
}

void SetToolbarSkin(ZtToolbar& bar, Skin kind)
{
    switch (kind) {
    case Skin::None:
        bar.MakeTransparent();
        bar.TextColor = QColor();
        break;
    case Skin::White:
        bar.MakeTransparent();
        bar.Skin = ZtPictureExt::CompositePictureAndMaskImage(platform::bundlePicture(u"WhiteAquaBar"_s));
        bar.TextColor = QColor();
        break;
    case Skin::Grid:
        bar.Skin = platform::bundlePicture(u"GridImage"_s);
        bar.TileSkin = true;
        bar.TextColor = Qt::white;
        bar.TextBold = true;
        break;
    case Skin::Aqua:
        bar.SetAquaSkin();
        break;
    }
    bar.Update();
}

void pressOnly(ZtToolbar& bar, QStringView caption)
{
    // If the caption does not lead to a sticky button, nothing compares equal below and all the
    // sticky buttons are released.
    const ZtToolBarItem* chosen = bar.Item(caption);
    for (ZtToolBarItem* item : bar.Items()) {
        if (auto* sticky = qobject_cast<ZtToolBarStickyButton*>(item))
            sticky->setValue(sticky == chosen);
    }
}

} // namespace toolbar
