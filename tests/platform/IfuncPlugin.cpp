#include "plugin/HostInterface.h"

// A plug-in whose entry point is chosen by the loader when it binds the name, as libraries that pick code for the
// processor do.

static void registerVersion(NivResolver resolver)
{
    reinterpret_cast<NivRegisterInterfaceVersion*>(resolver("RegisterInterfaceVersion"))(NIV_INTERFACE_VERSION);
}

extern "C" {
static NivEntryPoint* chooseEntryPoint()
{
    return registerVersion;
}

void NivPluginMain(NivResolver resolver) __attribute__((ifunc("chooseEntryPoint")));
}
