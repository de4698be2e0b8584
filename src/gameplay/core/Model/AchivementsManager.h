#pragma once

#include "progress/AchivementCounters.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace zarrow {

// The running level's 16 achievement counters. Every change of a counter (and of the won level's result) re-runs
// the achievement checks at once, so an achievement can unlock in the middle of the level.
class AchivementsManager : public RunningLevelCounters {
public:
    static constexpr bool ENABLE_IN_GAME_ACHIVEMENTS = true;
    static constexpr int32_t SPECIAL_NONE = -1;
    static constexpr int32_t SPECIAL_GEM_BOMB = 1;
    static constexpr int32_t SPECIAL_GEM_DRAGON = 2;
    static constexpr int32_t SPECIAL_GEM_VELLUMAR = 3;

    static inline const std::string LEVEL_DATA_COMBOSCORE = "comboScore";
    static inline const std::string LEVEL_DATA_CREATEBOMBGEMS = "createBombGems";
    static inline const std::string LEVEL_DATA_CLEARPAVINABUBBLES = "clearPavinaBubbles";
    static inline const std::string LEVEL_DATA_CLEARCAGES = "clearCages";
    static inline const std::string LEVEL_DATA_FREEMAGICALOBJECTWITHBOMB = "freeMagicalObjectWithBomb";
    static inline const std::string LEVEL_DATA_CREATEDRAGONGEMS = "createDragonGems";
    static inline const std::string LEVEL_DATA_MOVESTOTAL = "movesTotal";
    static inline const std::string LEVEL_DATA_MOVESLEFT = "movesLeft";
    static inline const std::string LEVEL_DATA_CLEARGRANITEBLOCKS = "clearGraniteBlocks";
    static inline const std::string LEVEL_DATA_FREEMAGICALOBJECTWITHDRAGONGEM = "freeMagicalObjectWithDragonGem";
    static inline const std::string LEVEL_DATA_CREATEVELLUMARGEMS = "createVellumarGems";
    static inline const std::string LEVEL_DATA_CLEARBUBBLEMACHINES = "clearBubbleMachines";
    static inline const std::string LEVEL_DATA_FREEMAGICALOBJECTWITHVELLUMARGEMS = "freeMagicalObjectWidthVellumarGems";
    static inline const std::string LEVEL_DATA_ACTIVATECORVESSASBROOMS = "activateCorvessasBrooms";
    static inline const std::string LEVEL_DATA_TILESTOTAL = "tilesTotal";
    static inline const std::string LEVEL_DATA_TILESCLEARED = "tilesCleared";
    // The counters' fixed order: of the package, of the stored level summaries and of the account's messages.
    static const std::array<std::string, 16>& LEVEL_DATA();

    int32_t getData(const std::string& key) const override;
    void setData(const std::string& key, int32_t value);
    int32_t levelCompleted() const override { return m_levelCompleted; }
    void setLevelCompleted(int32_t v);
    int32_t starsObtained() const override { return m_starsObtained; }
    void setStarsObtained(int32_t v);
    // The special piece made last; changes re-check nothing.
    int32_t executedSpecialGem() const { return m_executedSpecialGem; }
    void setExecutedSpecialGem(int32_t v) { m_executedSpecialGem = v; }

    // The counters in LEVEL_DATA order.
    std::vector<double> getPackage() const;
    // The won level's last special piece, credited to its counter.
    void checkSpecialGemAsFinalMovement();
    // Completes the use-all-boosters-and-fail achievement when the level lies in its region and the player holds
    // no hammer, machine or extra moves.
    void checkLoseLevelAndUseAllBoosters(int32_t level);
    // A re-check has run: a change shows the first new achievement; the others wait for later re-checks.
    void onCheckedAllAchivements(bool changed);

private:
    void recheck();

    int32_t m_levelCompleted = -1;
    int32_t m_starsObtained = 0;
    int32_t m_executedSpecialGem = SPECIAL_NONE;
    std::unordered_map<std::string, int32_t> m_data;
};

} // namespace zarrow
