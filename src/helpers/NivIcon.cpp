#include "helpers/NivIcon.h"

namespace NivIcon {

void Init(const QString& creator)
{
    gMyCreator = creator;
    SetUseAll();
    SetUseDefaultWrite();
}

void SetUseAll()
{
    gUse.set();
}

void SetUseDefaultWrite()
{
    gWrt.reset();
    for (const int member : {0, 1, 8, 9, 11, 12, 13, 14, 15, 17, 18, 19})
        gWrt.set(member);
}

} // namespace NivIcon
