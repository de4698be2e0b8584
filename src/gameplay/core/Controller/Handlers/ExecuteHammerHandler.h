#pragma once

#include "gameplay/core/Controller/Handlers/CommandHandler.h"
#include "platform/core/Lifetime.h"

#include <cstdint>
#include <optional>

namespace zarrow {

// The hammer was used: the account hears of it, and its decoration shows once the account has answered (a use the
// tutorial's selection step gave for free is not reported and shows at once).
class ExecuteHammerHandler : public CommandHandler {
public:
    // The account's answer; the decoration shows whatever it says.
    void onServerNotified(bool success);

protected:
    bool handleCommandImpl(const ModelCommand& record) override;

private:
    // The struck cell of the last hammer record taken.
    std::optional<std::pair<int32_t, int32_t>> m_lastCell;
    // An answer that comes after the level has ended is dropped.
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
