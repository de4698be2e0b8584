#pragma once

#include "platform/object/ObjectValue.h"

#include <cstdint>
#include <string>

namespace zarrow {

// The social events: a social log-in, lives and keys asked of friends and received from them.
class SocialVO {
public:
    static inline const std::string SOCIAL_CONNECT = "socialConnect";
    static inline const std::string LIFE_REQUESTED = "lifeRequested";
    static inline const std::string LIFE_RECEIVED = "lifeReceived";
    static inline const std::string KEYSGATE_REQUESTED = "keysGateRequested";
    static inline const std::string KEYSGATE_RECEIVED = "keysGateReceived";

    // The player's current level is taken now, for the events that carry it.
    SocialVO(std::string eventName, double recipientCount = 0, std::string senderID = {}, std::string senderName = {},
             std::string socialPlatform = {});
    const std::string& eventName() const { return m_eventName; }
    platform::ObjectValue eventParams() const;
    platform::ObjectValue customParams() const;

private:
    std::string m_eventName;
    int32_t m_recipientCount;
    std::string m_senderID;
    std::string m_senderName;
    std::string m_socialPlatform;
    int32_t m_missionID;
};

} // namespace zarrow
