/*
 * Prepares the settings folders and loads all preferences at the start of a run. The folders come
 * first, because reading may have to create the preferences file in their parent.
 */
#include "maker/prefs/PreferModule.h"

#include "drawing/DrawPrefModule.h"
#include "mail/NetPref.h"
#include "maker/persist/FileTypes.h"
#include "platform/Files.h"

namespace maker::PreferModule {

void InitPrefer()
{
    for (const QDir& folder : {gRecentFolder(), gSignatureFolder()}) {
        folder.mkpath(u"."_s);
        platform::removeUnfinishedWrites(folder, {FileTypes::pMyData.withExtension(u"*"_s)});
    }
    // `Read` keeps the present value of whatever the file lacks, so it has to start from the
    // defaults.
    gPref() = {};
    gPref().Read();
    NetPrefModule::InitNet();
    drawing::DrawPrefModule::InitDraw();
}

RecentCopies recentCopies()
{
    return {gRecentFolder(), gPref().mResentCount};
}

} // namespace maker::PreferModule
