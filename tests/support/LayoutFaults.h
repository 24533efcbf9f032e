#pragma once

#include <QStringList>

class QWidget;

namespace test {

/// The faults of a shown window's layout, one line for each: captions that do not fit their visible control, captions
/// that overlap another control or lie at a side of the window, and controls that stick out of their panel.
QStringList layoutFaults(const QWidget* window);

/// Which controls of a window `mnemonicFaults` weighs against each other.
enum class Mnemonics {
    OfTheWindow, ///< All of them, also on different pages.
    OfWhatShows, ///< Those that show now: a hidden control's mnemonic does nothing.
};

/// The Alt keys of a window that lead nowhere or to two places, one line for each: a caption of a field without a
/// mnemonic, and a mnemonic that two captions, buttons or menu titles of the window share.
QStringList mnemonicFaults(const QWidget* window, Mnemonics among = Mnemonics::OfTheWindow);

} // namespace test
