#pragma once

#include "gameplay/core/Model/AncientPipes/NodeState.h"

#include <array>
#include <cstdint>

namespace zarrow {

// A state that runs a fixed number of steps, one per update, and then moves on; it copies the node's ports on
// entry and ignores taps.
class SteppedNodeState : public NodeState {
public:
    static constexpr int32_t LAST_STEP = 5;

    using NodeState::NodeState;
    int32_t currentStep() const override { return m_step; }
    void enterState() override;
    void update() override;

protected:
    // One of the steps 1 .. LAST_STEP.
    virtual void step(int32_t step) = 0;
    // The update after the last step.
    virtual void finish() = 0;
    // The ports as they were on entry: top, bottom, right, left.
    const std::array<int32_t, 4>& ports() const { return m_ports; }

private:
    int32_t m_step = 0;
    std::array<int32_t, 4> m_ports{};
};

} // namespace zarrow
