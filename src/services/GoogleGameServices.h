#pragma once

#include "platform/core/Lifetime.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zarrow {

namespace platform {
class GameServicesExtension;
}

// The Android build's adapter over the device's game-services extension: sign-in with one pending pair of
// callbacks, the "TotalScore" leaderboard, achievement unlocks and the extension's own screens. Without the
// extension, sign-in fails with its reason and every request fails at once.
class GoogleGameServices {
public:
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& reason)>;

    // The platform's id of the game's one leaderboard, "TotalScore".
    static inline const std::string LEADERBOARD_SETTING = "GAME_SERVICES_LEADERBOARD_ID";
    // The platform's id of a board, from the table of the game's boards; "" for a board it does not know.
    static std::string leaderboardId(const std::string& leaderboard);

    void init();
    void signIn(Callback onSuccess, ErrorCallback onError);
    bool isSignedIn() const;
    void submitScore(const std::string& leaderboard, int32_t score, Callback onSuccess, Callback onError);
    void showLeaderboard();
    void showAchievements();
    void signOut();
    void unlockAchievement(const std::string& achievementId, Callback onSuccess, Callback onError);

private:
    platform::GameServicesExtension* m_extension = nullptr;
    Callback m_onSuccess;
    ErrorCallback m_onError;
    // Tells a sign-in's answer from one a newer sign-in replaced.
    uint64_t m_signIn = 0;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
