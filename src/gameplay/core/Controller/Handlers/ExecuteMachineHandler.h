#pragma once

#include "gameplay/core/Controller/Handlers/CommandHandler.h"

namespace zarrow {

// The colour machine was used: its decoration first, then the account hears of it (a use the tutorial's selection
// step gave for free is not reported).
class ExecuteMachineHandler : public CommandHandler {
protected:
    bool handleCommandImpl(const ModelCommand& record) override;
};

} // namespace zarrow
