#pragma once

#include "helpers/ExportSettings.h"
#include "helpers/LumoLocalizeModule.h"
#include "mobile/ZivoriAddressClass.h"
#include "platform/Result.h"

#include <optional>

namespace maker {

/// The maker's preferences; see docs/formats/maker-settings.md.
struct PreferClass {
    static constexpr int kDefaultResentCount = 20;

    ExportSettings exportSettings{.mQrExpPrevFileName = LumoLocalizeModule::kFileName_Untitled()};
    int mResentCount = kDefaultResentCount; ///< How many recent copies are kept; at least 1.
    MixLayout mAddMixType = MixLayout::Separated;
    bool mUseOldRenderer = true; ///< Pictures on the screen are scaled without smoothing.
    int mAddressApp = 0;         ///< Only carried from one file to the next.

    /// Takes the values of the preferences file, which is created if it is missing. A damaged one changes nothing.
    void Read();
    /// Replaces the preferences file. A failure is the caller's to tell; the values then last for the run.
    Result<> Write() const;

    bool operator==(const PreferClass&) const = default;
};

/// The preferences in a file of any version. `base` supplies those that its version lacks.
std::optional<PreferClass> parsePreferences(QByteArrayView bytes, PreferClass base = {});

QByteArray serializePreferences(PreferClass preferences);

} // namespace maker
