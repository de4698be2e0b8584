#pragma once

#include "gameplay/core/Model/AncientPipes/SteppedNodeState.h"

namespace zarrow {

// Drains over five steps, then waits empty and makes the full neighbours check their own flow.
class EmptyingState : public SteppedNodeState {
public:
    using SteppedNodeState::SteppedNodeState;
    int32_t stateID() const override { return EMPTYING_STATE; }

protected:
    void step(int32_t step) override;
    void finish() override;
};

} // namespace zarrow
