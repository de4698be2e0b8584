#pragma once

#include "platform/object/ObjectValue.h"

#include <optional>
#include <string>

namespace zarrow {

// A booster activated in a level.
class DetailedGamePlayVO {
public:
    static inline const std::string BOOST_SELECTED = "boostSelected";

    // The running level is taken now.
    DetailedGamePlayVO(std::string eventName, std::string boostName);
    platform::ObjectValue eventParams() const;
    platform::ObjectValue customParams() const;

private:
    std::string m_eventName;
    std::string m_boostName;
    std::optional<int32_t> m_missionID;
};

} // namespace zarrow
