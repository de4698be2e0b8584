/*
 * Keeps the level's counters in a map and turns their changes into achievement checks. The setters
 * for counters, completed level and stars store the value and then go through recheck, which hands
 * the player's AchivementsVO a callback that shows one new achievement. Crediting the last special
 * piece takes the same way through setData, while the lost-level check bypasses the counters and
 * completes its achievement directly.
 */
#include "gameplay/core/Model/AchivementsManager.h"

#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/ILevelController.h"
#include "gameplay/core/Model/LevelAchivementsHost.h"
#include "gameplay/core/util/BoosterType.h"
#include "logic/AchivementsVO.h"
#include "progress/AchivementServices.h"
#include "progress/AchivementType.h"

namespace zarrow {

const std::array<std::string, 16>& AchivementsManager::LEVEL_DATA() {
    static const std::array<std::string, 16> keys = {
        LEVEL_DATA_COMBOSCORE,
        LEVEL_DATA_CREATEBOMBGEMS,
        LEVEL_DATA_CLEARPAVINABUBBLES,
        LEVEL_DATA_CLEARCAGES,
        LEVEL_DATA_FREEMAGICALOBJECTWITHBOMB,
        LEVEL_DATA_CREATEDRAGONGEMS,
        LEVEL_DATA_MOVESTOTAL,
        LEVEL_DATA_MOVESLEFT,
        LEVEL_DATA_CLEARGRANITEBLOCKS,
        LEVEL_DATA_FREEMAGICALOBJECTWITHDRAGONGEM,
        LEVEL_DATA_CREATEVELLUMARGEMS,
        LEVEL_DATA_CLEARBUBBLEMACHINES,
        LEVEL_DATA_FREEMAGICALOBJECTWITHVELLUMARGEMS,
        LEVEL_DATA_ACTIVATECORVESSASBROOMS,
        LEVEL_DATA_TILESTOTAL,
        LEVEL_DATA_TILESCLEARED,
    };
    return keys;
}

// A counter that was never set reads as 0, and reading it adds no entry to the map.
int32_t AchivementsManager::getData(const std::string& key) const {
    const auto it = m_data.find(key);
    return it == m_data.end() ? 0 : it->second;
}

// Overwrites rather than adds, so a caller that counts has to pass the new total. Setting the same
// value again still runs the checks.
void AchivementsManager::setData(const std::string& key, int32_t value) {
    m_data[key] = value;
    recheck();
}

void AchivementsManager::setLevelCompleted(int32_t v) {
    m_levelCompleted = v;
    recheck();
}

void AchivementsManager::setStarsObtained(int32_t v) {
    m_starsObtained = v;
    recheck();
}

std::vector<double> AchivementsManager::getPackage() const {
    std::vector<double> package;
    package.reserve(LEVEL_DATA().size());
    // Walks the fixed key list, not the map, so the package has 16 entries in a stable order, with
    // 0 for counters never set.
    for (const std::string& key : LEVEL_DATA()) package.push_back(getData(key));
    return package;
}

// The counter is set to 1 as a flag, however often it is credited. SPECIAL_NONE and other values
// leave the counters alone and cause no re-check.
void AchivementsManager::checkSpecialGemAsFinalMovement() {
    switch (m_executedSpecialGem) {
    case SPECIAL_GEM_BOMB: setData(LEVEL_DATA_FREEMAGICALOBJECTWITHBOMB, 1); break;
    case SPECIAL_GEM_DRAGON: setData(LEVEL_DATA_FREEMAGICALOBJECTWITHDRAGONGEM, 1); break;
    case SPECIAL_GEM_VELLUMAR: setData(LEVEL_DATA_FREEMAGICALOBJECTWITHVELLUMARGEMS, 1); break;
    default: break;
    }
}

void AchivementsManager::checkLoseLevelAndUseAllBoosters(int32_t level) {
    const std::shared_ptr<const AchivementType> entry = AchivementType::fromID(AchivementType::USE_ALL_BOOSTERS_AND_FAIL);
    if (!entry || !entry->country()) return;
    const std::optional<std::string> region = LevelAchivementsHost::i().countryNameByLevel(level);
    // A level without a region, or in a region other than the achievement's own, ends the check
    // here with nothing completed.
    if (!region || *region != entry->country()->name) return;
    ILevelController* controller = GameResolver::controller();
    if (!controller) return;
    // The extra-time booster does not count.
    if (controller->hasStock(BoosterType::HAMMER) || controller->hasStock(BoosterType::PAVINA_MACHINE) ||
        controller->hasStock(BoosterType::MOVES_POWERUP))
        return;
    AchivementType::setCompleteAchievement(entry->id(), true);
}

void AchivementsManager::onCheckedAllAchivements(bool changed) {
    AchivementsVO* player = LevelAchivementsHost::i().playerAchivements();
    if (!changed || !player || player->newachivements().empty()) return;
    // Copied before the erase, which would leave a reference to the front element dangling. With
    // two new entries, the first is shown now and the second stays at the front until a later
    // callback reports a change.
    const std::string id = player->newachivements().front();
    player->newachivements().erase(player->newachivements().begin());
    AchivementServices::i().displayNotification(true, id);
}

void AchivementsManager::recheck() {
    if (!ENABLE_IN_GAME_ACHIVEMENTS) return;
    AchivementsVO* player = LevelAchivementsHost::i().playerAchivements();
    if (!player) return;
    // The callback captures the bare this pointer, so the manager has to be alive whenever the
    // check calls back.
    player->checkAchivementsCompleted(std::nullopt, [this](bool changed) { onCheckedAllAchivements(changed); }, true);
}

} // namespace zarrow
