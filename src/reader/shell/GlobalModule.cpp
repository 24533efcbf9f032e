/*
 * Holds the list of decode windows, built at the first call, and loads the shared settings, whose
 * path must be set before Read.
 */
#include "reader/shell/GlobalModule.h"

#include "helpers/SetUp.h"

namespace reader::GlobalModule {

WindowList<Window1>& gDecodeWindows()
{
    static WindowList<Window1> windows;
    return windows;
}

void SetMyFolder()
{
    const QDir folder = NivUtil::gNivAppPreferFolder();
    gPref = {.mFile = folder.filePath(u"Scanmoor.prf"_s)};
    gPref.Read();
    gLaunchVCardFolder = folder.filePath(u"LounchvCard"_s);
    folder.mkpath(gLaunchVCardFolder);
}

} // namespace reader::GlobalModule
