/*
 * Turns one social event into two records: the event parameters, which hold just a platform, and
 * the custom parameters, whose members depend on the event name. The constructor fixes the
 * recipient count and the mission number, so a later change of level does not alter the event.
 */
#include "logic/tracking/SocialVO.h"

#include "logic/tracking/TrackingValues.h"

namespace zarrow {

SocialVO::SocialVO(std::string eventName, double recipientCount, std::string senderID, std::string senderName,
                   std::string socialPlatform)
    : m_eventName(std::move(eventName)), m_recipientCount(TrackingValues::whole(recipientCount)),
      m_senderID(std::move(senderID)), m_senderName(std::move(senderName)), m_socialPlatform(std::move(socialPlatform)),
      m_missionID(TrackingValues::currentAbsoluteLevel()) {}

platform::ObjectValue SocialVO::eventParams() const {
    // For a connect event the social network's name takes the place of the tracking platform under
    // "platform"; without one the usual platform stays.
    if (m_eventName == SOCIAL_CONNECT && !m_socialPlatform.empty()) return TrackingValues::withPlatform(m_socialPlatform);
    return TrackingValues::withPlatform();
}

platform::ObjectValue SocialVO::customParams() const {
    platform::ObjectValue c = platform::ObjectValue::object();
    if (m_eventName == SOCIAL_CONNECT) {
        // All three texts or none: a connect event with one of them empty yields an empty object.
        if (!m_senderID.empty() && !m_senderName.empty() && !m_socialPlatform.empty()) {
            c["socialNetwork"] = m_socialPlatform;
            c["socialUserID"] = m_senderID;
            c["socialAlias"] = m_senderName;
        }
    } else if (m_eventName == LIFE_REQUESTED) {
        // The count was cut to a whole number in the constructor, so 2.7 is sent as 2, while 0.4
        // or NaN becomes 0 and is left out.
        if (m_recipientCount != 0) c["recipientCount"] = m_recipientCount;
        c["missionID"] = std::to_string(m_missionID);
    } else if (m_eventName == LIFE_RECEIVED) {
        if (!m_senderID.empty()) c["senderID"] = m_senderID;
        c["missionID"] = std::to_string(m_missionID);
    }
    return c;
}

} // namespace zarrow
