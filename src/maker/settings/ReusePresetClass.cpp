/*
 * Transfers a preset's name and then its six flags, in the order the file keeps.
 */
#include "maker/settings/ReusePresetClass.h"

#include "maker/persist/FieldStream.h"

namespace maker {

void ReusePresetClass::ReadWrite(FieldStream& stream)
{
    stream.text(mName);
    for (bool* flag : {&mCareer, &mData, &mEditMode, &mError, &mMask, &mSize})
        stream.flag(*flag);
}

} // namespace maker
