#pragma once

#include "platform/core/Lifetime.h"
#include "platform/object/ObjectValue.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace zarrow {

class GameServiceCommand;
class OneShotTimer;

// The commands waiting for the external game services, in the local store "Zarrow" under "GSCommands" as
// {"commands": [plain forms, oldest first]}; the stored list is the queue. One command is under way at a time. A
// board keeps one score (the highest) and an achievement one unlock, the list keeps at most MAX_COMMANDS, a command
// that gets no answer in ANSWER_TIMEOUT seconds counts as failed, and a failure while the player is signed out waits
// for the next command or sign-in instead of trying again every second.
class GameServiceCommandsQueue {
public:
    static inline const std::string STORE_NAME = "Zarrow";
    static inline const std::string STORE_KEY = "GSCommands";
    static constexpr size_t MAX_COMMANDS = 200;
    static constexpr double ANSWER_TIMEOUT = 30;
    static constexpr double RETRY_DELAY = 1;

    GameServiceCommandsQueue();
    ~GameServiceCommandsQueue();

    void queueCommand(const GameServiceCommand& command);
    // Starts the first command unless one is under way.
    void consume();
    bool underWay() const { return m_underWay; }

    // The stored list; an unreadable record reads as empty (and is told on stderr).
    static platform::ObjectValue readCommands();
    // The list of a stored record; a record of another shape gives an empty one (and is told on stderr).
    static platform::ObjectValue commandList(const platform::ObjectValue& stored);

private:
    static void writeCommands(platform::ObjectValue commands);
    void finish(uint64_t attempt, bool succeeded);

    bool m_underWay = false;
    uint64_t m_attempt = 0;
    std::shared_ptr<OneShotTimer> m_timeout;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
