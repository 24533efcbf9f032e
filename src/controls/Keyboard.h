#pragma once

#include "platform/RunState.h"

#include <QObject>
#include <QString>

#include <memory>

namespace controls {

/// What the keyboard does in every window of the program, beyond Qt's own: a key held with Alt is a mnemonic or
/// nothing, and never text in a field; and a dialog that closes gives the keyboard back to the window that it served,
/// whatever the window manager chooses to activate. Once, when the application exists, into the `KeyboardState`.
void installKeyboardRules();

/// The rules above for a run, with the window that was shown last; they end with it. The program makes it with its
/// other states.
struct KeyboardState : RunState<KeyboardState> {
    std::unique_ptr<QObject> rules;
};

/// `text` as a menu item or a caption shows it, with `key` as its mnemonic: marked where the text has it, in Latin text
/// at the start of a word if it can be; otherwise, and in Japanese text, after it in brackets, "開く...(&O)", but
/// before a closing colon, "名称(&N):". No `key`, no mnemonic.
QString withMnemonic(const QString& text, QChar key);

} // namespace controls
