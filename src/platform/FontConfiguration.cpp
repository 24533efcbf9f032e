/*
 * Hands the whole job to fontconfig, whose current configuration is process-wide state.
 */
#include "platform/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

namespace platform {

void loadFontConfiguration()
{
    FcInit();
}

} // namespace platform
