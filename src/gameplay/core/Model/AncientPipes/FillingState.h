#pragma once

#include "gameplay/core/Model/AncientPipes/SteppedNodeState.h"

namespace zarrow {

// Fills over five steps, then becomes full while a connected neighbour is still full, else drains. A source that
// begins to fill sets up the paid path on entry.
class FillingState : public SteppedNodeState {
public:
    using SteppedNodeState::SteppedNodeState;
    int32_t stateID() const override { return FILLING_STATE; }
    void enterState() override;

protected:
    void step(int32_t step) override;
    void finish() override;
};

} // namespace zarrow
