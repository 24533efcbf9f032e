#pragma once

#include "platform/RunState.h"

#include <QString>

#include <bitset>

/// The program's creator code, and which of the twenty members of an icon family are used and written.
namespace NivIcon {

using Members = std::bitset<20>;

/// The icon family of a run; the application object of the program that writes icons owns it.
struct IconState : RunState<IconState> {
    QString creator;
    Members use;
    Members written;
};

void Init(const QString& creator);
void SetUseAll();
void SetUseDefaultWrite();

} // namespace NivIcon
