/*
 * Plays a pipe's quarter turn: entry shows it empty and reports the move, five updates draw the
 * turn, and the sixth moves the ports and leaves the pipe waiting empty.
 */
#include "gameplay/core/Model/AncientPipes/RotatingState.h"

#include "gameplay/core/Model/AncientPipes/IPipesHost.h"
#include "gameplay/core/Model/AncientPipes/AncientPipesGame.h"
#include "gameplay/core/Model/AncientPipes/Node.h"
#include "gameplay/core/Model/AncientPipes/WaitingEmptyState.h"
#include "gameplay/core/Model/LoseCondition.h"

#include <memory>

namespace zarrow {

void RotatingState::enterState() {
    // The base copies the ports that finish later shifts, so it must run.
    SteppedNodeState::enterState();
    if (IPipesView* view = pipesView()) view->fillPipe(node().id(), 0);
    if (IPipesHost* host = node().game().host()) {
        if (LoseCondition* condition = host->loseCondition()) condition->informMove();
        host->playSound("GemSwap");
    }
}

void RotatingState::step(int32_t) {
    // Five steps of 18 degrees make the full 90.
    if (IPipesView* view = pipesView()) view->rotatePipe(node().id(), STEP_DEGREES);
}

void RotatingState::finish() {
    // Clockwise: top takes the left port, right the top, bottom the right, left the bottom.
    const auto& [top, bottom, right, left] = ports();
    Node& pipe = node();
    pipe.setPortStates(left, right, top, bottom);
    // The ports move first, so the waiting state looks for flow along the turned pipe.
    pipe.setState(std::make_shared<WaitingEmptyState>(pipe));
}

} // namespace zarrow
