/*
 * Removes a matched piece from the view, telling it whether the piece was blown up.
 */
#include "gameplay/core/Controller/Handlers/StandardMatchHandler.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/Commands/StandardMatchCommand.h"
#include "platform/object/ObjectValue.h"

namespace zarrow {

bool StandardMatchHandler::handleCommandImpl(const ModelCommand& record) {
    const StandardMatchCommand* c = record.as<StandardMatchCommand>();
    if (!c) return false;
    // The flag travels as extra data inside the piece's description; the pointer is moved into
    // createVO, so it must not be used afterwards.
    auto extra = std::make_shared<platform::ObjectValue>(platform::ObjectValue::object());
    (*extra)["blown"] = c->matchPiece().blown();
    view().removePieceFromMatch(c->matchPiece().createVO(std::move(extra)));
    return true;
}

} // namespace zarrow
