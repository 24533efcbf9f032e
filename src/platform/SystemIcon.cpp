/*
 * Finds a picture by a linear search of a small constant table, then has the bundle supply the
 * icon by name.
 */
#include "platform/SystemIcon.h"

#include "platform/Bundle.h"

namespace platform {
namespace {

struct CodedIcon {
    QStringView type;
    QStringView creator;
    QStringView picture;
};

constexpr CodedIcon kIcons[] = {
    {u"APPL", u"GLWL", u"QRGlyphwell"}, {u"APPL", u"SCMR", u"Scanmoor"},
    {u"APPL", u"ttxt", u"SystemText"},  {u"APPL", u"adrb", u"SystemAddressBook"},
    {u"APPL", u"emal", u"SystemMail"},  {u"APPL", u"prvw", u"SystemPicture"},
    {u"gurl", u"macs", u"SystemUrl"},   {u"favr", u"macs", u"SystemFavourites"},
    {u"hdsk", u"macs", u"SystemDisk"},  {u"RTF ", u"ttxt", u"SystemTextDocument"},
};

} // namespace

QIcon systemIcon(QStringView type, QStringView creator)
{
    for (const CodedIcon& icon : kIcons) {
        // Both codes must match exactly, case and blanks included: "APPL" alone is shared by six
        // rows, and "RTF" without its trailing space finds nothing.
        if (icon.type == type && icon.creator == creator)
            return bundleIcon(icon.picture.toString());
    }
    return {};
}

} // namespace platform
