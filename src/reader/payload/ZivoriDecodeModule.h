#pragma once

#include "mobile/VodafoneClass.h"
#include "mobile/ZivoriAddressClass.h"
#include "mobile/ZivoriAppliClass.h"
#include "mobile/ZivoriContentClass.h"
#include "mobile/ZivoriMailClass.h"
#include "mobile/ZivoriPageClass.h"

#include <optional>

namespace reader {

/// The carrier payloads found in one piece of data, which may hold several kinds at once.
struct ZivoriSpecificClass {
    std::optional<VodafoneClass> kv;
    std::optional<ZivoriAddressClass> ka;
    std::optional<ZivoriPageClass> kp;
    std::optional<ZivoriMailClass> km;
    std::optional<ZivoriContentClass> kc;
    std::optional<ZivoriAppliClass> ks;

    /// The sum of the weights of the kinds found; 0 for none.
    int Type() const;
};

/// The payload parsers. Each gives nothing for data of another kind, and never refuses data of its own: a missing key
/// is an empty value. Values keep their escapes.
namespace ZivoriDecodeModule {

/// Runs every parser over a symbol's data; nothing if none of them knows it.
std::optional<ZivoriSpecificClass> CheckZivoriSpecific(const QByteArray& data);

// The DoCoMo parsers also read the Mix form; the vodafone parsers also read the au form.
std::optional<ZivoriAddressClass> CheckAddressInfoDoCoMo(QStringView text);
std::optional<ZivoriAddressClass> CheckAddressInfoVodafone(QStringView text);
std::optional<ZivoriPageClass> CheckPageInfoDoCoMo(QStringView text);
std::optional<ZivoriPageClass> CheckPageInfoVodafone(QStringView text);
std::optional<ZivoriMailClass> CheckMailInfoDoCoMo(QStringView text);
std::optional<ZivoriMailClass> CheckMailInfoVodafone(QStringView text);
std::optional<ZivoriAppliClass> CheckAppliDoCoMo(QStringView text);

std::optional<ZivoriContentClass> CheckContentDoCoMo(const QByteArray& data);
std::optional<VodafoneClass> CheckVodafoneSpecific(const QByteArray& data);

} // namespace ZivoriDecodeModule
} // namespace reader
