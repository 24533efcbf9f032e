#pragma once

#include "controls/Panel.h"

namespace reader {

class QRCodeStackClass;

/// The version, level, mask, length and modes of a symbol.
class SymbolInfoPage : public Panel {
    Q_OBJECT

public:
    explicit SymbolInfoPage(const Place& place);

    /// Describes the stack's target.
    void describe(const QRCodeStackClass& stack);
    void clear();

private:
    QLabel* SymbolST;
    QLabel* ErrCrrST;
    QLabel* MaskNumST;
    QLabel* DataLengthST;
    QLabel* ModeST;
};

} // namespace reader
