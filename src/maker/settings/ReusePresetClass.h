#pragma once

#include "helpers/LumoLocalizeModule.h"

namespace maker {

class FieldStream;

/// A preset's name, and which parts of the document that carries it are restored when that is opened.
struct ReusePresetClass {
    bool mData = true; ///< The page's content; only together with `mEditMode`.
    bool mEditMode = true;
    bool mCareer = true;
    bool mError = true; ///< The error correction level.
    bool mMask = true;
    bool mSize = true; ///< The version and the division.
    QString mName = LumoLocalizeModule::kFileName_Untitled();

    /// The block at the front of a document.
    void ReadWrite(FieldStream& stream);

    bool operator==(const ReusePresetClass&) const = default;
};

} // namespace maker
