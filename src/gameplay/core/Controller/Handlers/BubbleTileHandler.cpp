/*
 * Reports a bubble's landing to the view along with the success flag, so a failed landing is also
 * passed on and counts as handled.
 */
#include "gameplay/core/Controller/Handlers/BubbleTileHandler.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/Commands/BubbleTileCommand.h"

namespace zarrow {

bool BubbleTileHandler::handleCommandImpl(const ModelCommand& record) {
    const BubbleTileCommand* c = record.as<BubbleTileCommand>();
    if (!c) return false;
    view().bubbleTile(c->tile(), c->success());
    return true;
}

} // namespace zarrow
