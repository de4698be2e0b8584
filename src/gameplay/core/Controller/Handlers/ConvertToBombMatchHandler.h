#pragma once

#include "gameplay/core/Controller/Handlers/CommandHandler.h"

namespace zarrow {

// A piece becomes an area bomb.
class ConvertToBombMatchHandler : public CommandHandler {
protected:
    bool handleCommandImpl(const ModelCommand& record) override;
};

} // namespace zarrow
