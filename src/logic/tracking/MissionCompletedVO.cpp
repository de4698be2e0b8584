/*
 * Splits a finished level into event parameters, built from the level number, and custom ones with
 * its results. The outcome is not stored here: the caller picks one of the three event names.
 */
#include "logic/tracking/MissionCompletedVO.h"

#include "logic/tracking/TrackingValues.h"

namespace zarrow {

MissionCompletedVO::MissionCompletedVO(int32_t level, int32_t timeRemaining, int32_t movesRemaining,
                                       bool boostSelected, int32_t starsAwarded, int32_t score, int32_t moves)
    : m_level(level), m_timeRemaining(timeRemaining), m_movesRemaining(movesRemaining), m_boostSelected(boostSelected),
      m_starsAwarded(starsAwarded), m_score(score), m_moves(moves) {}

// The level is passed on unconverted, so the caller must give it in the form missionParams takes;
// MissionStartedVO passes an absoluteLevel result.
platform::ObjectValue MissionCompletedVO::eventParams() const { return TrackingValues::missionParams(m_level); }

platform::ObjectValue MissionCompletedVO::customParams() const {
    platform::ObjectValue c = platform::ObjectValue::object();
    c["timeRemaining"] = m_timeRemaining;
    c["movesRemaining"] = m_movesRemaining;
    c["boostSelected"] = m_boostSelected;
    c["starsAwarded"] = m_starsAwarded;
    c["score"] = m_score;
    c["moves"] = m_moves;
    return c;
}

} // namespace zarrow
