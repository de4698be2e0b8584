/*
 * Builds the analytics parameters of a retention event, choosing the members by the stored event
 * name. Every record starts from the tracking platform, and a name that matches none of the three
 * gets nothing more. Version, country, channel and browser values are read when eventParams() is
 * called, not when the object is made.
 */
#include "logic/tracking/SimpleRetentionVO.h"

#include "Constants.h"
#include "Zarrow.h"
#include "logic/tracking/AcquisitionResolver.h"
#include "logic/tracking/TrackingValues.h"
#include "services/MobileUtils.h"

namespace zarrow {

SimpleRetentionVO::SimpleRetentionVO(std::string eventName, std::optional<std::string> gender)
    : m_eventName(std::move(eventName)), m_gender(std::move(gender)) {}

platform::ObjectValue SimpleRetentionVO::eventParams() const {
    platform::ObjectValue p = TrackingValues::withPlatform();
    if (m_eventName == GAME_STARTED) {
        p["clientVersion"] = Constants::VERSION;
        p["dataVersion"] = "1.00";
        p["serverVersion"] = "1.00";
    } else if (m_eventName == NEW_PLAYER) {
        p["acquisitionChannel"] = AcquisitionResolver::getAcquisitionChannel();
        p["country"] = Zarrow::i().countryResidence();
        // The optional is tested before it is dereferenced; a missing gender and an empty one both
        // leave the member out.
        if (m_gender && !m_gender->empty()) p["gender"] = *m_gender;
    } else if (m_eventName == CLIENT_DEVICE) {
        p["browserName"] = MobileUtils::browserName();
        p["browserVersion"] = MobileUtils::browserVersion();
    }
    return p;
}

} // namespace zarrow
