/*
 * Reads the pregame's goal, limit and boosters once, in the constructor, and reports them as
 * custom parameters beside the level's event parameters.
 */
#include "logic/tracking/MissionStartedVO.h"

#include "logic/tracking/TrackingValues.h"
#include "progress/LevelVO.h"

namespace zarrow {

// One chosen booster of the three is enough to set m_boostSelected.
MissionStartedVO::MissionStartedVO(const LevelVO& level)
    : m_missionID(TrackingValues::absoluteLevel(level.index())),
      m_scoreObjective(TrackingValues::leadingInteger(level.pregame().score())),
      m_boostSelected(level.pregame().booster1() || level.pregame().booster2() || level.pregame().booster3()) {
    // The limit goes to the member of its own unit: seconds on a time limit, moves otherwise.
    const int32_t limit = TrackingValues::leadingInteger(level.pregame().loseLimit());
    // A limit of 60 under "Time" gives timeLimit 60 and moveLimit 0; under any other lose
    // condition the two change places.
    if (level.pregame().loseCondition() == "Time") m_timeLimit = limit;
    else m_moveLimit = limit;
}

platform::ObjectValue MissionStartedVO::eventParams() const { return TrackingValues::missionParams(m_missionID); }

platform::ObjectValue MissionStartedVO::customParams() const {
    platform::ObjectValue c = platform::ObjectValue::object();
    c["timeLimit"] = m_timeLimit;
    c["moveLimit"] = m_moveLimit;
    c["scoreObjective"] = m_scoreObjective;
    c["boostSelected"] = m_boostSelected;
    return c;
}

} // namespace zarrow
