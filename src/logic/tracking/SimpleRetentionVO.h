#pragma once

#include "platform/object/ObjectValue.h"

#include <optional>
#include <string>

namespace zarrow {

// The retention events: the game's start, a new player and the player's device.
class SimpleRetentionVO {
public:
    static inline const std::string GAME_STARTED = "gameStarted";
    static inline const std::string NEW_PLAYER = "newPlayer";
    static inline const std::string CLIENT_DEVICE = "clientDevice";

    explicit SimpleRetentionVO(std::string eventName, std::optional<std::string> gender = std::nullopt);
    const std::string& eventName() const { return m_eventName; }
    platform::ObjectValue eventParams() const;

private:
    std::string m_eventName;
    std::optional<std::string> m_gender;
};

} // namespace zarrow
