#include "gameplay/core/Controller/Handlers/DebugHandler.h"

#include "gameplay/core/Controller/View/GameView.h"
#include "gameplay/core/Model/Commands/DebugCommand.h"

namespace zarrow {

bool DebugHandler::handleCommandImpl(const ModelCommand& record) {
    const DebugCommand* c = record.as<DebugCommand>();
    if (!c) return false;
    (void)c;
    return true;
}

} // namespace zarrow
