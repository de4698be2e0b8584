/*
 * Turns a level's counters from a positional list into a map by key, and reads them back as
 * integers.
 */
#include "logic/LevelSummaryVO.h"

#include "logic/RecordValue.h"

namespace zarrow {

// The position of a key decides which counter it receives, so reordering the list would file
// values under the wrong names.
const std::array<std::string, 16>& LevelSummaryVO::LEVEL_DATA() {
    static const std::array<std::string, 16> keys = {
        "comboScore",        "createBombGems",          "clearPavinaBubbles",
        "clearCages",        "freeMagicalObjectWithBomb", "createDragonGems",
        "movesTotal",        "movesLeft",               "clearGraniteBlocks",
        "freeMagicalObjectWithDragonGem", "createVellumarGems", "clearBubbleMachines",
        "freeMagicalObjectWidthVellumarGems", "activateCorvessasBrooms", "tilesTotal",
        "tilesCleared"};
    return keys;
}

LevelSummaryVO::LevelSummaryVO(int32_t index, int32_t stars, int32_t score, const std::vector<double>& levelData,
                               std::optional<FriendSummaryVO> topPlayer)
    : m_index(index), m_stars(stars), m_score(score), m_topPlayer(std::move(topPlayer)) {
    const auto& keys = LEVEL_DATA();
    // The shorter list ends the loop: three values fill comboScore, createBombGems and
    // clearPavinaBubbles, and a seventeenth value is ignored.
    for (size_t i = 0; i < keys.size() && i < levelData.size(); ++i) m_levelData[keys[i]] = levelData[i];
}

int32_t LevelSummaryVO::getData(const std::string& key) const {
    const auto it = m_levelData.find(key);
    // Looking up with find leaves the map unchanged when the key is absent.
    return it == m_levelData.end() ? 0 : RecordValue::toInt32(it->second);
}

} // namespace zarrow
