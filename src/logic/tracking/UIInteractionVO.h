/*
 * Holds one interaction from construction on, with no setters to change it afterwards.
 */
#pragma once

#include "platform/object/ObjectValue.h"

#include <string>

namespace zarrow {

// An interaction outside the levels, named by four texts.
class UIInteractionVO {
public:
    static inline const std::string UI_INTERACTION = "UIInteraction";

    UIInteractionVO(std::string eventName, std::string uiName, std::string uiAction, std::string uiType,
                    std::string uiLocation);
    platform::ObjectValue eventParams() const;
    // There are no custom parameters, and the caller gets an empty object rather than a null
    // value.
    platform::ObjectValue customParams() const { return platform::ObjectValue::object(); }

private:
    std::string m_eventName, m_name, m_action, m_type, m_location;
};

} // namespace zarrow
