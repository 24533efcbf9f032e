#pragma once

#include "controls/Panel.h"

namespace reader {

class QRCodeStackClass;

/// The parts of a divided set, of which the user looks at one or, with the join button, at all together.
class PartListPage : public Panel {
    Q_OBJECT

public:
    explicit PartListPage(const Place& place);

    /// Lists the stack's parts (none for a single symbol) and selects its target, without a signal.
    void list(const QRCodeStackClass& stack);

signals:
    /// A part's position, or `QRCodeStackClass::kJoined`.
    void targetChosen(int target);
    void morePartsRequested();

private:
    void JoinBB_Action();
    void PartitionLB_Change();

    BevelButton* JoinBB;
    ListBox* PartitionLB;
};

} // namespace reader
