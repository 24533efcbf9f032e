#pragma once

#include <QStringList>

class QWidget;

namespace test {

/// The faults of a shown window's layout, one line for each: captions that do not fit their visible control, captions
/// that overlap another control or lie at a side of the window, and controls that stick out of their panel.
QStringList layoutFaults(const QWidget* window);

/// The Alt keys of a window that lead nowhere or to two places, one line for each: a caption of a field without a
/// mnemonic, and a mnemonic that two captions, buttons or menu titles of the window share, also on different pages.
QStringList mnemonicFaults(const QWidget* window);

} // namespace test
