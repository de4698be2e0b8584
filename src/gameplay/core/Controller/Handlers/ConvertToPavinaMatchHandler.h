#pragma once

#include "gameplay/core/Controller/Handlers/CommandHandler.h"

namespace zarrow {

// A piece becomes a colour bomb.
class ConvertToPavinaMatchHandler : public CommandHandler {
protected:
    bool handleCommandImpl(const ModelCommand& record) override;
};

} // namespace zarrow
