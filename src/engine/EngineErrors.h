#pragma once

#include <QStringView>

/// The texts that a failure leaves in `errMsg`. Callers show and compare them, so their spelling stays as it is.
namespace engine {

inline constexpr QStringView kPlacementFileError = u"Version ECC data error";
inline constexpr QStringView kFrameFileError = u"Frame data error";

// Of an encode only.
inline constexpr QStringView kEmptyTextError = u"Empty source string error";
inline constexpr QStringView kTooLongError = u"Tarminator error";
inline constexpr QStringView kReedSolomonFileError = u"RS error correct (codewords) error";
inline constexpr QStringView kUnknownEncodeError = u"Unknown exception Error...";

// Of a decode only.
inline constexpr QStringView kNoSymbolError = u"Not found QRcode picture error";
inline constexpr QStringView kNotDecodedError = u"Not decoded error...";
inline constexpr QStringView kUnknownDecodeError = u"Unknown exception error...";
/// The picture shows more than one whole symbol, and no one of them is read.
inline constexpr QStringView kSeveralSymbolsError = u"Several QRcode pictures error";

} // namespace engine
