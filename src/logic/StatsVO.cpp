/*
 * Builds a stats record and, as a side effect, writes its country of residence and its lives into
 * the shared LogicServices. Each construction overwrites what the one before set there, so making
 * a record just to hold values also changes that shared state.
 */
#include "logic/StatsVO.h"

#include "logic/LogicServices.h"

namespace zarrow {

StatsVO::StatsVO(int32_t currentLevel, std::string currentCountry, int32_t stars, int32_t totalStars, int32_t hearts,
                 int32_t nextLife, int32_t freeLifeTime, int32_t lastLevelPassed, int32_t lastStarsObtained,
                 int32_t quorShots, bool firstTime, int32_t lastLevelPlayed, int32_t levelsAvailable,
                 std::string countryResidence, double registerDate, std::vector<GateSummaryValueObject> gatesData)
    : m_currentLevel(currentLevel), m_currentCountry(std::move(currentCountry)), m_stars(stars),
      m_totalStars(totalStars), m_hearts(hearts), m_nextLife(nextLife), m_freeLifeTime(freeLifeTime),
      m_lastLevelPassed(lastLevelPassed), m_lastStarsObtained(lastStarsObtained), m_quorShots(quorShots),
      m_firstTime(firstTime), m_lastLevelPlayed(lastLevelPlayed), m_levelsAvailable(levelsAvailable),
      m_countryResidence(std::move(countryResidence)), m_registerDate(registerDate),
      m_gatesData(std::move(gatesData)) {
    // The members are read from here on, not the parameters: countryResidence was moved from in
    // the initializer list and may be empty by now.
    LogicServices& services = LogicServices::i();
    services.setCountryResidence(m_countryResidence);
    services.setTotalLifes(m_hearts);
}

} // namespace zarrow
