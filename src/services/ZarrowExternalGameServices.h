#pragma once

#include "services/GameServiceCommandsQueue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zarrow {

class AchivementType;

// The external game services (a leaderboard of total scores, achievements and their own screens). Scores and
// unlocks become commands of a queue kept in the local store, delivered one at a time across failures and restarts.
// This base does nothing and reports success; a device installs its platform's adapter.
class ZarrowExternalGameServices {
public:
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& reason)>;

    ZarrowExternalGameServices();
    virtual ~ZarrowExternalGameServices();

    static ZarrowExternalGameServices& instance();
    static std::unique_ptr<ZarrowExternalGameServices> install(std::unique_ptr<ZarrowExternalGameServices> s);

    virtual std::string getAchievementId(const AchivementType& achievement) const;
    void queueScoreSubmit(const std::string& leaderboard, int32_t score);
    void queueAchievementUnlock(const std::string& achievementId);

    virtual void init() {}
    virtual void signIn(Callback onSuccess, ErrorCallback onError) {
        if (onSuccess) onSuccess();
    }
    virtual bool isSignedIn() const { return true; }
    virtual void submitScore(const std::string& leaderboard, int32_t score, Callback onSuccess, Callback onError) {
        if (onSuccess) onSuccess();
    }
    virtual void showLeaderboard(const std::string& leaderboard, Callback onSuccess, Callback onError) {
        if (onSuccess) onSuccess();
    }
    virtual void showMainScreen(Callback onSuccess, ErrorCallback onError) {
        if (onSuccess) onSuccess();
    }
    virtual void unlockAchievement(const std::string& achievementId, Callback onSuccess, Callback onError) {
        if (onSuccess) onSuccess();
    }

    GameServiceCommandsQueue& commands() { return *m_queue; }

private:
    std::unique_ptr<GameServiceCommandsQueue> m_queue;
};

} // namespace zarrow
