/*
 * A plug-in that announces its interface version but registers no methods.
 */
#include "plugin/HostInterface.h"

extern "C" void NivPluginMain(NivResolver resolver)
{
    reinterpret_cast<NivRegisterInterfaceVersion*>(resolver("RegisterInterfaceVersion"))(NIV_INTERFACE_VERSION);
}
