#pragma once

#include "gameplay/core/Controller/Handlers/CommandHandler.h"
#include "platform/core/Lifetime.h"

namespace zarrow {

// A board without moves is reshuffled: the controller holds still until every piece has reached its new cell.
class ReshufleHandler : public CommandHandler {
public:
    static constexpr double POLL_INTERVAL = 0.25;

    // Gives the controller back once the pieces are still; else asks again later.
    void restoreUserInputIfAllPiecesStatic();

protected:
    bool handleCommandImpl(const ModelCommand& record) override;

private:
    void schedulePoll();

    // A poll pending after the level has ended does nothing.
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
