#pragma once

#include "gameplay/core/Model/AncientPipes/SteppedNodeState.h"

namespace zarrow {

// A quarter turn clockwise: counts a move on entry, draws the pipe turning over five steps, then moves the ports.
class RotatingState : public SteppedNodeState {
public:
    static constexpr double STEP_DEGREES = 18;

    using SteppedNodeState::SteppedNodeState;
    int32_t stateID() const override { return ROTATING_STATE; }
    void enterState() override;

protected:
    void step(int32_t step) override;
    void finish() override;
};

} // namespace zarrow
