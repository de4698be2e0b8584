#pragma once

#include "logic/LevelSummaryVO.h"
#include "logic/StatsVO.h"
#include "platform/core/Lifetime.h"
#include "progress/AchivementVO.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

class PlayerAchivements;

// The player's achievements of one book as the game works with them: every achievement by region, the ids
// completed and not yet shown, and the current streak of levels won. The catalogue's checks run over it and mark
// achievements done through it; it remembers which became new.
class AchivementsVO {
public:
    struct Region {
        std::string name;
        std::vector<AchivementVO> achievements;
    };
    struct WonLevel {
        std::string country;
        int32_t level = 0;
        bool operator==(const WonLevel&) const = default;
    };
    using CompleteCallback = std::function<void(bool changed)>;

    AchivementsVO(std::vector<Region> regions, std::vector<std::string> newachivements,
                  std::vector<WonLevel> levelsWonInARow);
    ~AchivementsVO();
    AchivementsVO(const AchivementsVO&) = delete;
    AchivementsVO& operator=(const AchivementsVO&) = delete;

    const std::vector<Region>& regions() const { return m_regions; }
    // Readers take ids from the front of the new list and pop them from the end of the backup list.
    std::vector<std::string>& newachivements() { return m_newachivements; }
    // Every id pushed as new since this record was made.
    std::vector<std::string>& newachivementsBackup() { return m_newachivementsBackup; }
    const std::vector<WonLevel>& levelsWonInARow() const { return m_levelsWonInARow; }
    // The stats and played levels of the last check that was given stats; none before.
    const std::optional<StatsVO>& statsVO() const { return m_statsVO; }
    const std::optional<std::vector<LevelSummaryVO>>& levels() const { return m_levels; }
    bool isInsideGame() const { return m_isInsideGame; }

    void clearNewAchivements() { m_newachivements.clear(); }
    void removePlayerNewAchivement(const std::string& id);
    const Region* getAchivementsByRegion(const std::string& name) const;
    // The first record, by region, whose catalogue entry has that id; null when there is none.
    AchivementVO* getAchievement(const std::string& id);

    // True when an achievement became done by this call; it is then pushed as new. Throw std::logic_error when
    // the id belongs to an achievement of the other kind.
    bool setComplete(const std::string& id);
    bool setProgress(const std::string& id, int32_t progress);

    // Runs the catalogue's checks over this record and calls back with whether any achievement changed. With
    // stats, the played levels of the current book are fetched through the installed facade first; without, the
    // levels of the previous check serve.
    void checkAchivementsCompleted(std::optional<StatsVO> stats = std::nullopt, CompleteCallback onComplete = nullptr,
                                   bool insideGame = false);

    // The record as the catalogue's checks see it.
    PlayerAchivements& player();

private:
    class Player;

    void pushNew(const std::string& id);
    void runChecks(std::vector<LevelSummaryVO> levels);

    std::vector<Region> m_regions;
    std::vector<std::string> m_newachivements;
    std::vector<std::string> m_newachivementsBackup;
    std::vector<WonLevel> m_levelsWonInARow;
    std::optional<StatsVO> m_statsVO;
    std::optional<std::vector<LevelSummaryVO>> m_levels;
    CompleteCallback m_onComplete;
    bool m_isInsideGame = false;
    std::unique_ptr<Player> m_player;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
