/*
 * Gives pipe states their shared base behaviour: update and stateID bodies that throw if a state
 * lacks its own, and the call that sets the neighbours checking their supply once a pipe stops
 * passing flow on.
 */
#include "gameplay/core/Model/AncientPipes/NodeState.h"

#include "gameplay/core/Model/AncientPipes/AncientPipesGame.h"
#include "gameplay/core/Model/AncientPipes/Node.h"
#include "gameplay/core/Model/AncientPipes/WaitingFullState.h"

#include <memory>
#include <stdexcept>

namespace zarrow {

void NodeState::update() { throw std::logic_error("update, need to be implemented"); }

int32_t NodeState::stateID() const { throw std::logic_error("get stateID, need to be implemented"); }

void NodeState::adviseNeighborsFlowCeased() {
    for (int32_t side : Node::SCAN_ORDER) {
        Node* other = m_node.connected(side);
        // Neighbours that are empty, filling, emptying or turning are skipped, because
        // validateFlow belongs to the full state.
        if (!other || other->isSource() || other->stateID() != WAITING_FULL_STATE) continue;
        // Held: the check may replace the neighbour's state.
        std::shared_ptr<NodeState> keep = other->currentState();
        if (auto* full = dynamic_cast<WaitingFullState*>(keep.get())) full->validateFlow();
    }
}

IPipesView* NodeState::pipesView() const { return m_node.game().pipesView(); }

} // namespace zarrow
