#pragma once

#include "logic/FriendSummaryVO.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

// One played level of a book: its number, best stars and score, and the 16 per-level counters by key.
class LevelSummaryVO {
public:
    // The per-level counter keys in their fixed order: the order of the counters in finishLevel, in the account's
    // level entries and in the server's level records.
    static const std::array<std::string, 16>& LEVEL_DATA();

    // Element i of levelData goes under the i-th key of LEVEL_DATA; missing elements are left out.
    LevelSummaryVO(int32_t index, int32_t stars, int32_t score, const std::vector<double>& levelData,
                   std::optional<FriendSummaryVO> topPlayer = std::nullopt);

    // Level number, from 1.
    int32_t index() const { return m_index; }
    int32_t stars() const { return m_stars; }
    int32_t score() const { return m_score; }
    // The stored value as a 32-bit integer, the fraction dropped; 0 for a key not stored or a value that is no
    // number.
    int32_t getData(const std::string& key) const;
    void setData(const std::string& key, int32_t value) { m_levelData[key] = value; }
    const std::map<std::string, double>& levelData() const { return m_levelData; }
    // Always none in this game.
    const std::optional<FriendSummaryVO>& topPlayer() const { return m_topPlayer; }

private:
    int32_t m_index;
    int32_t m_stars;
    int32_t m_score;
    std::map<std::string, double> m_levelData;
    std::optional<FriendSummaryVO> m_topPlayer;
};

} // namespace zarrow
