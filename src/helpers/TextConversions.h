/*
 * Holds the CR LF line ending as one shared string.
 */
#pragma once

#include "platform/Literals.h"

namespace NivUtil {

inline const QString gCrLf = u"\r\n"_s;

} // namespace NivUtil
