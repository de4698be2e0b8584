/*
 * Holds a pipe full until it is tapped or loses its supply. A tap starts the turn and sets the
 * full neighbours checking theirs, and a check that finds no source on any open side starts the
 * emptying.
 */
#include "gameplay/core/Model/AncientPipes/WaitingFullState.h"

#include "gameplay/core/Model/AncientPipes/IPipesHost.h"
#include "gameplay/core/Model/AncientPipes/AncientPipesGame.h"
#include "gameplay/core/Model/AncientPipes/EmptyingState.h"
#include "gameplay/core/Model/AncientPipes/Node.h"
#include "gameplay/core/Model/AncientPipes/RotatingState.h"

#include <memory>

namespace zarrow {

void WaitingFullState::enterState() {
    if (!node().isSource()) return;
    if (IPipesHost* host = node().game().host()) host->initMagic(node().row(), node().column());
}

void WaitingFullState::onTouch() {
    if (!node().canRotate()) return;
    node().setState(std::make_shared<RotatingState>(node()));
    // The turn starts first, so this pipe is no longer in the full state when the neighbours
    // check.
    adviseNeighborsFlowCeased();
}

void WaitingFullState::validateFlow() {
    Node& pipe = node();
    for (int32_t side : Node::SCAN_ORDER) {
        if (pipe.portState(side) != Node::NO_PORT && pipe.hasFlowWithSource(side)) return;
    }
    pipe.setState(std::make_shared<EmptyingState>(pipe, isFlowDirectionPositive()));
}

} // namespace zarrow
