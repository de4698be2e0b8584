/*
 * Draws the pipe's fill shrinking to 0, then hands the pipe over to WaitingEmptyState.
 */
#include "gameplay/core/Model/AncientPipes/EmptyingState.h"

#include "gameplay/core/Model/AncientPipes/AncientPipesGame.h"
#include "gameplay/core/Model/AncientPipes/Node.h"
#include "gameplay/core/Model/AncientPipes/WaitingEmptyState.h"

#include <memory>

namespace zarrow {

void EmptyingState::step(int32_t step) {
    // The drain runs against the fill's sign.
    const int32_t sign = isFlowDirectionPositive() ? -1 : 1;
    // With positive flow the value climbs from near -1 to 0, otherwise it falls from near 1 to 0.
    if (IPipesView* view = pipesView())
        view->fillPipe(node().id(), sign * (LAST_STEP - step) / static_cast<double>(LAST_STEP));
}

void EmptyingState::finish() {
    Node& pipe = node();
    // Read before the state changes and written back last, so the pipe leaves with the ports it
    // had here.
    const auto [top, bottom, right, left] = ports();
    pipe.setState(std::make_shared<WaitingEmptyState>(pipe));
    adviseNeighborsFlowCeased();
    pipe.setPortStates(top, bottom, right, left);
}

} // namespace zarrow
