/*
 * Moves an empty pipe on: an update looks for flow to fill it, a tap starts a turn.
 */
#include "gameplay/core/Model/AncientPipes/WaitingEmptyState.h"

#include "gameplay/core/Model/AncientPipes/FillingState.h"
#include "gameplay/core/Model/AncientPipes/Node.h"
#include "gameplay/core/Model/AncientPipes/RotatingState.h"

#include <memory>

namespace zarrow {

void WaitingEmptyState::update() {
    Node& pipe = node();
    for (int32_t side : Node::SCAN_ORDER) {
        Node* other = pipe.connected(side);
        // A full neighbour is not enough; without a path to a source on that side the pipe stays
        // empty.
        if (!other || !other->isFull() || !pipe.hasFlowWithSource(side)) continue;
        // Flow entering through a destination port runs the pipe's negative way.
        const bool positive = pipe.portState(side) != Node::PORT_DESTINATION;
        pipe.setState(std::make_shared<FillingState>(pipe, positive));
        // The first side in scan order wins, so one update starts at most one fill.
        return;
    }
}

void WaitingEmptyState::onTouch() {
    if (node().canRotate()) node().setState(std::make_shared<RotatingState>(node()));
}

} // namespace zarrow
