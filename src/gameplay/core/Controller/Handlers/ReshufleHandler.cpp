#include "gameplay/core/Controller/Handlers/ReshufleHandler.h"

#include "foundation/Time.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Input/UserInputProcessor.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/Commands/ReshufleCommand.h"

#include <functional>

namespace zarrow {

bool ReshufleHandler::handleCommandImpl(const ModelCommand& record) {
    const ReshufleCommand* c = record.as<ReshufleCommand>();
    if (!c) return false;
    view().reshufle(c->swaps());
    // A hold of its own, so that the end of the shuffle does not undo a pause that something else asked for.
    controller().holdForReshuffle();
    schedulePoll();
    return true;
}

void ReshufleHandler::schedulePoll() {
    Time::i().deferredProcesses().addProcess(
        POLL_INTERVAL, m_lifetime.guard(std::function<void()>([this] { restoreUserInputIfAllPiecesStatic(); })));
}

void ReshufleHandler::restoreUserInputIfAllPiecesStatic() {
    IGameView* v = IGameView::current();
    ControllerManager* ctrl = ControllerManager::currentOrNull();
    if (!v || !ctrl) return;
    if (!v->allPiecesStatic()) {
        schedulePoll();
        return;
    }
    ctrl->releaseReshuffleHold();
    ctrl->userInputProcessor().handleUserInput(-1, -1);
}

} // namespace zarrow
