#pragma once

#include "gameplay/core/Model/AncientPipes/NodeState.h"

namespace zarrow {

// Empty and still: fills from the first connected full neighbour that reaches a source; a tap turns the pipe.
class WaitingEmptyState : public NodeState {
public:
    using NodeState::NodeState;
    void update() override;
    int32_t stateID() const override { return WAITING_EMPTY_STATE; }
    void onTouch() override;
};

} // namespace zarrow
