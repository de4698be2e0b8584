/*
 * Copies the four interaction texts into a record that already holds the platform. Unlike the
 * purchase record, empty texts are written too, so the four UI members are present in each record.
 */
#include "logic/tracking/UIInteractionVO.h"

#include "logic/tracking/TrackingValues.h"

namespace zarrow {

UIInteractionVO::UIInteractionVO(std::string eventName, std::string uiName, std::string uiAction, std::string uiType,
                                 std::string uiLocation)
    : m_eventName(std::move(eventName)), m_name(std::move(uiName)), m_action(std::move(uiAction)),
      m_type(std::move(uiType)), m_location(std::move(uiLocation)) {}

platform::ObjectValue UIInteractionVO::eventParams() const {
    platform::ObjectValue p = TrackingValues::withPlatform();
    p["UIName"] = m_name;
    p["UIAction"] = m_action;
    p["UIType"] = m_type;
    p["UILocation"] = m_location;
    return p;
}

} // namespace zarrow
