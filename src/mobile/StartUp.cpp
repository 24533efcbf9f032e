/*
 * Loads the emoji data on the first call only, but calls InitEngine each time.
 */
#include "mobile/StartUp.h"

#include "engine/QRCodeModule.h"
#include "mobile/EmojiTables.h"

#include <utility>

void QRCodeModule::InitForQrcode()
{
    static bool gQRInited = false;
    if (!std::exchange(gQRInited, true))
        ZivoriQRCodeUtilities::SetEmojiData();
    InitEngine();
}
