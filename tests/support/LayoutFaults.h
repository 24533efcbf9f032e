#pragma once

#include <QStringList>

class QWidget;

namespace test {

/// The faults of a shown window's layout, one line for each: captions that do not fit their visible control, captions
/// that overlap another control, and controls that stick out of their panel.
QStringList layoutFaults(const QWidget* window);

} // namespace test
