#pragma once

#include "platform/object/ObjectValue.h"

#include <cstdint>
#include <string>

namespace zarrow {

class LevelVO;

// A level started from its pregame, with the limits and the goal the pregame states.
class MissionStartedVO {
public:
    static inline const std::string MISSION_STARTED = "missionStarted";

    explicit MissionStartedVO(const LevelVO& level);
    platform::ObjectValue eventParams() const;
    platform::ObjectValue customParams() const;

private:
    int32_t m_missionID;
    int32_t m_timeLimit = 0;
    int32_t m_moveLimit = 0;
    int32_t m_scoreObjective;
    bool m_boostSelected;
};

} // namespace zarrow
