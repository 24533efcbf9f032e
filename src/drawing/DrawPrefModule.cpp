/*
 * Lays out the drawing editor's folders under the shared preferences folder, prepares them at the
 * start and empties them at the end.
 */
#include "drawing/DrawPrefModule.h"

#include "drawing/model/DrawingFormat.h"
#include "drawing/model/WorkFolder.h"
#include "helpers/SetUp.h"
#include "mail/NetPref.h"
#include "platform/Files.h"
#include "platform/Literals.h"

namespace drawing::DrawPrefModule {

QDir gSimpleDrawFolder()
{
    return NivUtil::gNivaroPreferFolder().filePath(u"NivaroSimpleDraw"_s);
}

QDir gSimpleDrawAttachmentFolder()
{
    return gSimpleDrawFolder().filePath(u"Attachment"_s);
}

QDir gDrawWorkFolder()
{
    return gSimpleDrawFolder().filePath(u"Work"_s);
}

QString gDrawPrefFile()
{
    return gSimpleDrawFolder().filePath(u"DrawPrefFile0001.prf"_s);
}

void InitDraw()
{
    NetPrefModule::InitNet();
    // Sets the flag and tests its old value in one step. InitNet stands before it and so runs on
    // every call.
    if (std::exchange(DrawState::current().started, true))
        return;
    // Makes the missing parents too, and with them the folder of the settings file.
    gDrawWorkFolder().mkpath(u"."_s);
    platform::removeUnfinishedWrites(gSimpleDrawFolder(), {u"*.prf"_s});
    platform::removeUnfinishedWrites(gDrawWorkFolder(), {drawingFileType().withExtension(u"*"_s)});
    gDrawPref().Read(gDrawPrefFile());
}

void FinishDraw()
{
    emptyFolder(gDrawWorkFolder());
    emptyFolder(gSimpleDrawAttachmentFolder());
}

} // namespace drawing::DrawPrefModule
