#pragma once

#include "gameplay/core/Controller/Handlers/CommandHandler.h"

namespace zarrow {

// A line bomb went off.
class SwipeMatchHandler : public CommandHandler {
protected:
    bool handleCommandImpl(const ModelCommand& record) override;
};

} // namespace zarrow
