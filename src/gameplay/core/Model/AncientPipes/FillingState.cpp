/*
 * Draws the growing fill and, at the end, picks the pipe's next state from its neighbours.
 */
#include "gameplay/core/Model/AncientPipes/FillingState.h"

#include "gameplay/core/Model/AncientPipes/AncientPipesGame.h"
#include "gameplay/core/Model/AncientPipes/EmptyingState.h"
#include "gameplay/core/Model/AncientPipes/Node.h"
#include "gameplay/core/Model/AncientPipes/WaitingFullState.h"

#include <memory>

namespace zarrow {

void FillingState::enterState() {
    SteppedNodeState::enterState();
    if (node().isSource()) node().handleInternalMagicArrived();
}

void FillingState::step(int32_t step) {
    const int32_t sign = isFlowDirectionPositive() ? 1 : -1;
    // The cast keeps the division fractional: halfway through, the value is 0.5 or -0.5 by
    // direction.
    if (IPipesView* view = pipesView()) view->fillPipe(node().id(), sign * step / static_cast<double>(LAST_STEP));
}

void FillingState::finish() {
    Node& pipe = node();
    bool fed = false;
    for (int32_t side : Node::SCAN_ORDER) {
        // Only a directly joined full neighbour counts; whether that one still reaches a source is
        // not asked here.
        Node* other = pipe.connected(side);
        fed = fed || (other && other->isFull());
    }
    // Direction and ports are read while this state is still the pipe's current one, then passed
    // on to its successor.
    const bool positive = isFlowDirectionPositive();
    const auto [top, bottom, right, left] = ports();
    if (fed)
        pipe.setState(std::make_shared<WaitingFullState>(pipe, positive));
    else
        pipe.setState(std::make_shared<EmptyingState>(pipe, positive));
    pipe.setPortStates(top, bottom, right, left);
}

} // namespace zarrow
