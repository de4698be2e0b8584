/*
 * Reports a booster's use, with the platform values as event parameters and the booster and level
 * as custom ones.
 */
#include "logic/tracking/DetailedGamePlayVO.h"

#include "logic/tracking/TrackingValues.h"

namespace zarrow {

DetailedGamePlayVO::DetailedGamePlayVO(std::string eventName, std::string boostName)
    : m_eventName(std::move(eventName)), m_boostName(std::move(boostName)), m_missionID(TrackingValues::runningLevel()) {}

platform::ObjectValue DetailedGamePlayVO::eventParams() const { return TrackingValues::withPlatform(); }

platform::ObjectValue DetailedGamePlayVO::customParams() const {
    platform::ObjectValue c = platform::ObjectValue::object();
    c["boostName"] = m_boostName;
    // The level captured at construction goes out as text, 12 as "12"; without a level the key
    // stays and holds null.
    c["missionID"] = m_missionID ? platform::ObjectValue(std::to_string(*m_missionID)) : platform::ObjectValue(nullptr);
    return c;
}

} // namespace zarrow
