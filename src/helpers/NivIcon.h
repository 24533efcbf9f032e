#pragma once

#include <QString>

#include <bitset>

/// The program's creator code, and which of the twenty members of an icon family are used and written.
namespace NivIcon {

using Members = std::bitset<20>;

inline QString gMyCreator;
inline Members gUse;
inline Members gWrt;

void Init(const QString& creator);
void SetUseAll();
void SetUseDefaultWrite();

} // namespace NivIcon
