/*
 * Spreads a state over six updates: the first five call step with 1 to 5, the sixth calls finish.
 */
#include "gameplay/core/Model/AncientPipes/SteppedNodeState.h"

#include "gameplay/core/Model/AncientPipes/Node.h"

namespace zarrow {

void SteppedNodeState::enterState() {
    m_ports = {node().topPortState(), node().bottomPortState(), node().rightPortState(), node().leftPortState()};
}

void SteppedNodeState::update() {
    if (m_step < LAST_STEP) {
        step(++m_step);
        return;
    }
    finish();
}

} // namespace zarrow
