#pragma once

#include "mobile/VodafoneClass.h"

// The words with which the programs show multi-item data.
namespace VodafoneModule {

/// The maker names the item types in English, the reader in Japanese.
enum class Wording { English, Japanese };

QString GetVodafoneDataTypeName(VodafoneItemType type, Wording wording = Wording::English);

enum class PermissionKind {
    Data, ///< The payload as a whole.
    Media,
};

/// Whether saving and forwarding are allowed, such as "保存可・転送不可".
QString SaveAndTransOfDataAndMedia(const VodafoneClass& payload, PermissionKind kind);

} // namespace VodafoneModule
