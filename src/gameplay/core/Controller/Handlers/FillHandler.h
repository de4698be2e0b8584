#pragma once

#include "gameplay/core/Controller/Handlers/CommandHandler.h"

namespace zarrow {

// New pieces came in: each is made, then falls, before the next.
class FillHandler : public CommandHandler {
protected:
    bool handleCommandImpl(const ModelCommand& record) override;
};

} // namespace zarrow
