#pragma once

#include "logic/GateSummaryValueObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zarrow {

// The player's standing in one book. Making one sets the central object's lives total and country of residence,
// whoever makes it; copies do not.
class StatsVO {
public:
    StatsVO(int32_t currentLevel, std::string currentCountry, int32_t stars, int32_t totalStars, int32_t hearts,
            int32_t nextLife, int32_t freeLifeTime, int32_t lastLevelPassed, int32_t lastStarsObtained,
            int32_t quorShots, bool firstTime, int32_t lastLevelPlayed, int32_t levelsAvailable,
            std::string countryResidence, double registerDate, std::vector<GateSummaryValueObject> gatesData);

    // Next level to play, from 1.
    int32_t currentLevel() const { return m_currentLevel; }
    // The key of the region that holds currentLevel.
    const std::string& currentCountry() const { return m_currentCountry; }
    // Stars gathered toward the next star-minigame shot, and the stars one shot needs.
    int32_t stars() const { return m_stars; }
    int32_t totalStars() const { return m_totalStars; }
    int32_t hearts() const { return m_hearts; }
    // Whole seconds served on the running life timer; 0 while lives are full.
    int32_t nextLife() const { return m_nextLife; }
    // Seconds one life takes to come back.
    int32_t freeLifeTime() const { return m_freeLifeTime; }
    // The level whose stars rose at the last win and the stars gained there; 0 once read.
    int32_t lastLevelPassed() const { return m_lastLevelPassed; }
    int32_t lastStarsObtained() const { return m_lastStarsObtained; }
    int32_t quorShots() const { return m_quorShots; }
    bool firstTime() const { return m_firstTime; }
    int32_t lastLevelPlayed() const { return m_lastLevelPlayed; }
    int32_t levelsAvailable() const { return m_levelsAvailable; }
    const std::string& countryResidence() const { return m_countryResidence; }
    // Seconds since 1970; not-a-number before the server sent it.
    double registerDate() const { return m_registerDate; }
    const std::vector<GateSummaryValueObject>& gatesData() const { return m_gatesData; }

private:
    int32_t m_currentLevel;
    std::string m_currentCountry;
    int32_t m_stars;
    int32_t m_totalStars;
    int32_t m_hearts;
    int32_t m_nextLife;
    int32_t m_freeLifeTime;
    int32_t m_lastLevelPassed;
    int32_t m_lastStarsObtained;
    int32_t m_quorShots;
    bool m_firstTime;
    int32_t m_lastLevelPlayed;
    int32_t m_levelsAvailable;
    std::string m_countryResidence;
    double m_registerDate;
    std::vector<GateSummaryValueObject> m_gatesData;
};

} // namespace zarrow
