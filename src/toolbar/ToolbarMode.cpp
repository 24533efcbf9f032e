/*
 * Keeps the name and item height of each mode in one switch, which both lookups read, and steps
 * through the modes that the user can choose.
 */
#include "toolbar/ToolbarMode.h"

#include <algorithm>

namespace toolbar {
namespace {

struct ModeTraits {
    QStringView name;
    int itemHeight;
};

ModeTraits traits(ToolbarMode mode)
{
    switch (mode) {
    case ToolbarMode::NotDrawn:
        return {{}, -1};
    case ToolbarMode::IconsAndText:
        return {u"Icons and text", 55};
    case ToolbarMode::Icons:
        return {u"Icons", 36};
    case ToolbarMode::SmallIconsAndText:
        return {u"Small icons and text", 30};
    case ToolbarMode::SmallIcons:
        return {u"Small icons", 30};
    case ToolbarMode::TextOnly:
        return {u"Text only", 20};
    }
    // Reached by a number that is no enumerator: it has no name, and the height 55.
    return {{}, traits(ToolbarMode::IconsAndText).itemHeight};
}

} // namespace

QStringView modeName(ToolbarMode mode)
{
    return traits(mode).name;
}

int itemHeight(ToolbarMode mode)
{
    return traits(mode).itemHeight;
}

ToolbarMode nextMode(ToolbarMode mode)
{
    // The search stops short of the last mode, so the last mode and an unlisted one both end at
    // `last` and wrap to the front.
    const auto* const last = kModeCycle.end() - 1;
    const auto* const current = std::find(kModeCycle.begin(), last, mode);
    return current == last ? kModeCycle.front() : *(current + 1);
}

} // namespace toolbar
