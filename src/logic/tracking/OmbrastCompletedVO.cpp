/*
 * Reports a minigame visit, with the boosters gained among the event parameters and the stars
 * required among the custom ones.
 */
#include "logic/tracking/OmbrastCompletedVO.h"

#include "logic/tracking/TrackingValues.h"

namespace zarrow {

// Both amounts arrive as doubles and are made whole here, so the parameters carry integers.
OmbrastCompletedVO::OmbrastCompletedVO(std::string eventName, double starsRequired, double boostGained)
    : m_eventName(std::move(eventName)), m_starsRequired(TrackingValues::whole(starsRequired)),
      m_boostGained(TrackingValues::whole(boostGained)) {}

platform::ObjectValue OmbrastCompletedVO::eventParams() const {
    platform::ObjectValue p = TrackingValues::withPlatform();
    p["totalBoostsGained"] = m_boostGained;
    return p;
}

platform::ObjectValue OmbrastCompletedVO::customParams() const {
    platform::ObjectValue c = platform::ObjectValue::object();
    c["starsRequired"] = m_starsRequired;
    return c;
}

} // namespace zarrow
