/*
 * Gives access to the installed game services adapter and turns scores and achievement unlocks
 * into commands on the queue that each instance owns.
 */
#include "services/ZarrowExternalGameServices.h"

#include "platform/core/ServiceSlot.h"
#include "progress/AchivementType.h"
#include "services/AchievementCommand.h"
#include "services/LeaderboardCommand.h"

namespace zarrow {

ZarrowExternalGameServices::ZarrowExternalGameServices() : m_queue(std::make_unique<GameServiceCommandsQueue>()) {}
ZarrowExternalGameServices::~ZarrowExternalGameServices() = default;

ZarrowExternalGameServices& ZarrowExternalGameServices::instance() {
    return platform::ServiceSlot<ZarrowExternalGameServices>::get();
}

std::unique_ptr<ZarrowExternalGameServices> ZarrowExternalGameServices::install(
    std::unique_ptr<ZarrowExternalGameServices> s) {
    return platform::ServiceSlot<ZarrowExternalGameServices>::install(std::move(s));
}

// The base uses the achievement's own id; an adapter can override this to map it to another.
std::string ZarrowExternalGameServices::getAchievementId(const AchivementType& achievement) const {
    return achievement.id();
}

// This does not call submitScore: the score is handed to the queue as a command.
void ZarrowExternalGameServices::queueScoreSubmit(const std::string& leaderboard, int32_t score) {
    m_queue->queueCommand(*LeaderboardCommand::initFromData(leaderboard, score));
}

// The id is taken as given, without passing through getAchievementId.
void ZarrowExternalGameServices::queueAchievementUnlock(const std::string& achievementId) {
    m_queue->queueCommand(*AchievementCommand::initFromData(achievementId));
}

} // namespace zarrow
