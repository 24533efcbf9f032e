#include "plugin/HostInterface.h"

// A library that a plug-in needs, found beside it.

extern "C" __attribute__((visibility("default"))) int32_t originInterfaceVersion()
{
    return NIV_INTERFACE_VERSION;
}
