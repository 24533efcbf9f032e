#pragma once

#include "maker/document/DocumentState.h"

namespace maker {

/// A page's content in one string, from which a recent copy gets its label.
QString summaryOf(EditType type, const Contents& contents);

} // namespace maker
