/*
 * Fills the current ReaderState from the settings folder; pref gets its path before Read, which
 * opens that path.
 */
#include "reader/settings/GlobalModule.h"

#include "helpers/SetUp.h"

namespace reader::GlobalModule {

void SetMyFolder()
{
    const QDir folder = NivUtil::gNivAppPreferFolder();
    ReaderState& state = ReaderState::current();
    state.pref = {.mFile = folder.filePath(u"Scanmoor.prf"_s)};
    state.pref.Read();
    state.vCardFolder = folder.filePath(u"LounchvCard"_s);
    folder.mkpath(state.vCardFolder);
}

} // namespace reader::GlobalModule
