/*
 * Sets up the run's icon state; the default written set is cleared before its twelve members are
 * marked, so earlier choices do not linger.
 */
#include "helpers/NivIcon.h"

namespace NivIcon {

void Init(const QString& creator)
{
    IconState::current().creator = creator;
    SetUseAll();
    SetUseDefaultWrite();
}

void SetUseAll()
{
    IconState::current().use.set();
}

void SetUseDefaultWrite()
{
    Members& written = IconState::current().written;
    written.reset();
    for (const int member : {0, 1, 8, 9, 11, 12, 13, 14, 15, 17, 18, 19})
        written.set(member);
}

} // namespace NivIcon
