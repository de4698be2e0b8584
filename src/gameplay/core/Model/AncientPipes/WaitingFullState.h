#pragma once

#include "gameplay/core/Model/AncientPipes/NodeState.h"

namespace zarrow {

// Full: a source starts the magic at its cell on entry. A tap turns the pipe and cuts the flow through it.
class WaitingFullState : public NodeState {
public:
    using NodeState::NodeState;
    void update() override {}
    int32_t stateID() const override { return WAITING_FULL_STATE; }
    void enterState() override;
    void onTouch() override;
    // Stays full while some open side still reaches a source; drains otherwise.
    void validateFlow();
};

} // namespace zarrow
