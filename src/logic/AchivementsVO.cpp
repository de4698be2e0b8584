/*
 * Holds the achievements by region and runs the catalogue's checks over them.
 * checkAchivementsCompleted() stores the stats and obtains the levels, runChecks() passes these to
 * the Player adapter, and the checks report back through that adapter into setComplete() and
 * setProgress(), which list the ids that became done. The completion callback comes at the end,
 * directly or after the facade has delivered the levels.
 */
#include "logic/AchivementsVO.h"

#include "logic/LogicFacade.h"
#include "logic/LogicServices.h"
#include "progress/AchivementType.h"
#include "progress/PlayerAchivements.h"

#include <algorithm>

namespace zarrow {

// Presents the owner through the interface the checks use. It holds a plain reference to the
// owner, so it must not outlive it; the owner keeps it in a unique_ptr and cannot be copied.
class AchivementsVO::Player : public PlayerAchivements {
public:
    explicit Player(AchivementsVO& owner) : m_owner(owner) {}

    const std::vector<LevelSummary>& levels() const override { return m_summaries; }
    int32_t currentLevel() const override { return m_owner.m_statsVO ? m_owner.m_statsVO->currentLevel() : 0; }
    std::vector<std::string> levelsWonInARow() const override {
        std::vector<std::string> names;
        for (const WonLevel& won : m_owner.m_levelsWonInARow) names.push_back(won.country);
        return names;
    }
    bool isInsideGame() const override { return m_owner.m_isInsideGame; }
    bool setComplete(const std::string& id) override { return m_owner.setComplete(id); }
    bool setProgress(const std::string& id, int32_t progress) override { return m_owner.setProgress(id, progress); }
    AchivementVO* getAchievement(const std::string& id) override { return m_owner.getAchievement(id); }

    void setLevels(const std::vector<LevelSummaryVO>& levels) {
        m_summaries.clear();
        for (const LevelSummaryVO& level : levels) {
            std::map<std::string, int32_t> data;
            for (const std::string& key : LevelSummaryVO::LEVEL_DATA()) data[key] = level.getData(key);
            // emplace_back() returns the new element, so the score is set on it directly.
            m_summaries.emplace_back(level.index(), level.stars(), std::move(data)).score = level.score();
        }
    }

private:
    AchivementsVO& m_owner;
    std::vector<LevelSummary> m_summaries;
};

AchivementsVO::AchivementsVO(std::vector<Region> regions, std::vector<std::string> newachivements,
                             std::vector<WonLevel> levelsWonInARow)
    : m_regions(std::move(regions)), m_newachivements(std::move(newachivements)),
      m_levelsWonInARow(std::move(levelsWonInARow)), m_player(std::make_unique<Player>(*this)) {}

AchivementsVO::~AchivementsVO() = default;

PlayerAchivements& AchivementsVO::player() {
    return *m_player;
}

void AchivementsVO::removePlayerNewAchivement(const std::string& id) {
    const auto it = std::find(m_newachivements.begin(), m_newachivements.end(), id);
    if (it != m_newachivements.end()) m_newachivements.erase(it);
}

const AchivementsVO::Region* AchivementsVO::getAchivementsByRegion(const std::string& name) const {
    for (const Region& region : m_regions)
        if (region.name == name) return &region;
    return nullptr;
}

AchivementVO* AchivementsVO::getAchievement(const std::string& id) {
    for (Region& region : m_regions)
        for (AchivementVO& achievement : region.achievements)
            if (achievement.type() && achievement.type()->id() == id) return &achievement;
    return nullptr;
}

void AchivementsVO::pushNew(const std::string& id) {
    // The two lists are searched separately: an id taken off the new list can be pushed there
    // again while the backup still holds its one copy.
    if (std::find(m_newachivements.begin(), m_newachivements.end(), id) == m_newachivements.end())
        m_newachivements.push_back(id);
    if (std::find(m_newachivementsBackup.begin(), m_newachivementsBackup.end(), id) == m_newachivementsBackup.end())
        m_newachivementsBackup.push_back(id);
}

// The search does not stop at the first hit, and the last record that accepts the id decides the
// result.
bool AchivementsVO::setComplete(const std::string& id) {
    AchivementVO* last = nullptr;
    for (Region& region : m_regions)
        for (AchivementVO& achievement : region.achievements)
            if (achievement.setComplete(id)) last = &achievement;
    if (!last || !last->done()) return false;
    pushNew(id);
    return true;
}

bool AchivementsVO::setProgress(const std::string& id, int32_t progress) {
    AchivementVO* last = nullptr;
    for (Region& region : m_regions)
        for (AchivementVO& achievement : region.achievements)
            if (achievement.setProgress(id, progress)) last = &achievement;
    // A record that takes the progress but is not done yet gives false, and nothing is pushed.
    if (!last || !last->done()) return false;
    pushNew(id);
    return true;
}

void AchivementsVO::checkAchivementsCompleted(std::optional<StatsVO> stats, CompleteCallback onComplete,
                                              bool insideGame) {
    m_isInsideGame = insideGame;
    m_onComplete = std::move(onComplete);
    LogicFacade* facade = LogicServices::i().playerIO();
    // Without stats or a facade the checks run before this call returns, on the earlier levels or
    // an empty list. Earlier stats stay when none are given.
    if (!stats || !facade) {
        if (stats) m_statsVO = std::move(stats);
        runChecks(m_levels.value_or(std::vector<LevelSummaryVO>{}));
        return;
    }
    m_statsVO = std::move(stats);
    // The answer may come after this record is gone, so the token is tested before this is
    // touched.
    facade->getLevelsData(LogicServices::i().book(),
                          [this, alive = m_lifetime.token()](const std::vector<LevelSummaryVO>& levels) {
                              if (alive) runChecks(levels);
                          });
}

void AchivementsVO::runChecks(std::vector<LevelSummaryVO> levels) {
    // The player copies the levels before they are moved into m_levels; the checks then read that
    // copy.
    m_player->setLevels(levels);
    m_levels = std::move(levels);
    const bool changed = AchivementType::checkAllAchivements(*m_player);
    // Called last, when the stats, the levels and the new ids are all up to date.
    if (m_onComplete) m_onComplete(changed);
}

} // namespace zarrow
