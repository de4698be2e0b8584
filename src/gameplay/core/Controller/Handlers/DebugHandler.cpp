/*
 * Accepts debug records without acting on them; any other record gives false.
 */
#include "gameplay/core/Controller/Handlers/DebugHandler.h"

#include "gameplay/core/Model/Commands/DebugCommand.h"

namespace zarrow {

bool DebugHandler::handleCommandImpl(const ModelCommand& record) { return record.as<DebugCommand>() != nullptr; }

} // namespace zarrow
