#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {

// The device's game-services extension (sign-in, leaderboards, achievements and their own screens). A desktop has
// none: this base is what such a machine answers, not supported, signed out, every request failing at once.
class GameServicesExtension {
public:
    using OnDone = std::function<void()>;
    using OnFailure = std::function<void(const std::string& reason)>;

    static inline const std::string NOT_SUPPORTED = "not supported";

    virtual ~GameServicesExtension() = default;

    static GameServicesExtension& i();
    // Replaces the extension in use (null: back to the unsupported one); returns the previous one.
    static std::unique_ptr<GameServicesExtension> install(std::unique_ptr<GameServicesExtension> extension);

    virtual bool isSupported() const { return false; }
    virtual bool isSignedIn() const { return false; }
    // Exactly one of the two runs, possibly later.
    virtual void signIn(OnDone onSuccess, OnFailure onFailure) {
        if (onFailure) onFailure(NOT_SUPPORTED);
    }
    virtual void signOut() {}
    // Each answers once, possibly later; the first outcome of a request is its answer.
    virtual void submitScore(const std::string& leaderboardId, int32_t score, OnDone onSuccess, OnFailure onFailure) {
        if (onFailure) onFailure(NOT_SUPPORTED);
    }
    virtual void unlockAchievement(const std::string& achievementId, OnDone onSuccess, OnFailure onFailure) {
        if (onFailure) onFailure(NOT_SUPPORTED);
    }
    virtual void showLeaderboard(const std::string& leaderboardId) {}
    virtual void showAchievements() {}
};

} // namespace zarrow::platform
