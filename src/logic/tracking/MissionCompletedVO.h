#pragma once

#include "platform/object/ObjectValue.h"

#include <cstdint>
#include <string>

namespace zarrow {

// A level's end: won, lost or abandoned, with what was left and what the player made of it.
class MissionCompletedVO {
public:
    static inline const std::string MISSION_COMPLETED = "missionCompleted";
    static inline const std::string MISSION_FAILED = "missionFailed";
    static inline const std::string MISSION_ABANDONED = "missionAbandoned";

    MissionCompletedVO(int32_t level, int32_t timeRemaining, int32_t movesRemaining, bool boostSelected,
                       int32_t starsAwarded, int32_t score, int32_t moves);
    platform::ObjectValue eventParams() const;
    platform::ObjectValue customParams() const;

private:
    int32_t m_level, m_timeRemaining, m_movesRemaining;
    bool m_boostSelected;
    int32_t m_starsAwarded, m_score, m_moves;
};

} // namespace zarrow
