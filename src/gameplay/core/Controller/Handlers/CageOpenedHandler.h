#pragma once

#include "gameplay/core/Controller/Handlers/CommandHandler.h"

namespace zarrow {

// A cage opened.
class CageOpenedHandler : public CommandHandler {
protected:
    bool handleCommandImpl(const ModelCommand& record) override;
};

} // namespace zarrow
