#pragma once

#include "platform/object/ObjectValue.h"

#include <cstdint>
#include <string>

namespace zarrow {

// A visit of the lever minigame: the stars it asked for and the boosters it gave.
class OmbrastCompletedVO {
public:
    static inline const std::string VISITED_OMBRAST = "visitedOmbrast";

    OmbrastCompletedVO(std::string eventName, double starsRequired, double boostGained);
    platform::ObjectValue eventParams() const;
    platform::ObjectValue customParams() const;

private:
    std::string m_eventName;
    int32_t m_starsRequired;
    int32_t m_boostGained;
};

} // namespace zarrow
