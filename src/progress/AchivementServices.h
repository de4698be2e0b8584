#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zarrow {

class AchivementType;
class PlayerAchivements;
class RunningLevelCounters;

// What the achievement catalogue uses outside itself: the current book, the book's regions, the player's
// achievements and the running level, and where a completed achievement is reported (account, external game
// services, tracker, notification, map). The default knows no region, player or level and reports nowhere but
// still completes the account's callback; start-up installs the game's services.
class AchivementServices {
public:
    // A region of the book's map: its name and its first and last level.
    struct Region {
        std::string name;
        int32_t firstLevel = 0;
        int32_t lastLevel = 0;
        bool isLevelInsideCountry(int32_t index) const { return firstLevel <= index && index <= lastLevel; }
    };

    virtual ~AchivementServices() = default;

    static AchivementServices& i();
    // Replaces the installed services (null restores the default); returns the previous ones.
    static std::unique_ptr<AchivementServices> install(std::unique_ptr<AchivementServices> services);

    virtual std::string book() { return {}; }
    virtual std::optional<Region> getCountryByName(const std::string& name) { return std::nullopt; }
    // The player's achievements of the current book, or null before the map has fetched them.
    virtual PlayerAchivements* player() { return nullptr; }
    // The running level's index (from 1) and counters; null when no level runs.
    virtual int32_t runningLevelIndex() { return 0; }
    virtual const RunningLevelCounters* runningLevelCounters() { return nullptr; }

    // Stores progress and done in the player's account, then calls back.
    virtual void updatePlayerAchivements(const std::string& book, const std::string& id, int32_t value,
                                         bool unlocked, std::function<void()> callback) {
        if (callback) callback();
    }
    // The entry's id at the external game services: its own id unless those services know it by another.
    virtual std::string getAchievementId(const AchivementType& entry);
    virtual void queueAchievementUnlock(const std::string& serviceId) {}
    virtual void onAchievement(const AchivementType& entry) {}
    virtual void displayNotification(bool inGame, const std::string& id) {}
    virtual void updateNumberNewAchivements() {}
};

} // namespace zarrow
