#pragma once

#include "platform/Literals.h"

// What the menus call recent copies and presets.
namespace maker::PreferModule {

inline const QString kErrorLabel = u"【エラー】"_s;

/// A document's kind, carrier and summary on one short line; `kErrorLabel` if it is damaged.
QString labelOfDocument(QByteArray bytes);

/// The same for a file.
QString ReadMyDataForMenu(const QString& path);

/// The name in the preset file of `slot`, which counts from 0; without one, "Preset " and the slot's number.
QString GetPresetName(const QString& path, int slot);

} // namespace maker::PreferModule
