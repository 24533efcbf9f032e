#include "plugin/HostInterface.h"

// A plug-in that needs a library of its own, which it names relative to its folder.

extern "C" int32_t originInterfaceVersion();

extern "C" __attribute__((visibility("default"))) void NivPluginMain(NivResolver resolver)
{
    reinterpret_cast<NivRegisterInterfaceVersion*>(resolver("RegisterInterfaceVersion"))(originInterfaceVersion());
}
