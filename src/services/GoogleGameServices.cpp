/*
 * Stands between the game and the game-services extension and lets scores, unlocks and the two
 * screens through only while a player is signed in. init() has to run first, because it sets
 * m_extension; while that is null, sign-in answers with an error, requests go straight to their
 * error callback and the screens stay closed. Requests that pass go on to small helper classes,
 * which call the extension.
 */
#include "services/GoogleGameServices.h"

#include "platform/device/Settings.h"
#include "platform/native/GameServicesExtension.h"
#include "services/GoogleAchievementUnlocker.h"
#include "services/GoogleScoreSubmitter.h"
#include "services/GoogleShowAchievements.h"
#include "services/GoogleShowLeaderboard.h"
#include "services/PointsLeaderboard.h"

namespace zarrow {

std::string GoogleGameServices::leaderboardId(const std::string& leaderboard) {
    if (leaderboard == PointsLeaderboard::TOTAL_SCORE) return platform::Settings::i().get(LEADERBOARD_SETTING);
    return {};
}

void GoogleGameServices::init() {
    platform::GameServicesExtension& extension = platform::GameServicesExtension::i();
    if (extension.isSupported()) m_extension = &extension;
}

void GoogleGameServices::signIn(Callback onSuccess, ErrorCallback onError) {
    m_onSuccess = std::move(onSuccess);
    m_onError = std::move(onError);
    // Numbers this attempt so that an answer can be matched to it: with attempt 1 still pending, a
    // second call makes m_signIn 2, and the late answer to 1 is ignored because 1 != 2. The first
    // pair of callbacks was overwritten above and is not called.
    const uint64_t attempt = ++m_signIn;
    if (!m_extension) {
        // Start-up waits for an answer: a device without the extension says so at once.
        auto error = std::move(m_onError);
        m_onSuccess = nullptr;
        if (error) error(platform::GameServicesExtension::NOT_SUPPORTED);
        return;
    }
    if (m_extension->isSignedIn()) {
        auto success = std::move(m_onSuccess);
        m_onError = nullptr;
        if (success) success();
        return;
    }
    const platform::Lifetime::Token alive = m_lifetime.token();
    m_extension->signIn(
        [this, alive, attempt] {
            // The token is tested first: once this object is gone, m_signIn must not be read.
            if (!alive || attempt != m_signIn) return;
            // Moved out, and the other callback cleared, before the call, so a callback that signs
            // in again can store a new pair without losing it.
            auto success = std::move(m_onSuccess);
            m_onError = nullptr;
            if (success) success();
        },
        [this, alive, attempt](const std::string& reason) {
            if (!alive || attempt != m_signIn) return;
            auto error = std::move(m_onError);
            m_onSuccess = nullptr;
            if (error) error(reason);
        });
}

bool GoogleGameServices::isSignedIn() const { return m_extension && m_extension->isSignedIn(); }

void GoogleGameServices::submitScore(const std::string& leaderboard, int32_t score, Callback onSuccess,
                                     Callback onError) {
    if (!isSignedIn()) {
        if (onError) onError();
        return;
    }
    GoogleScoreSubmitter::submitScore(*m_extension, leaderboardId(leaderboard), score, std::move(onSuccess),
                                      std::move(onError));
}

void GoogleGameServices::showLeaderboard() {
    if (isSignedIn()) GoogleShowLeaderboard::showLeaderboard(*m_extension, leaderboardId(PointsLeaderboard::TOTAL_SCORE));
}

void GoogleGameServices::showAchievements() {
    if (isSignedIn()) GoogleShowAchievements::showAchievements(*m_extension);
}

void GoogleGameServices::signOut() {
    if (m_extension) m_extension->signOut();
}

void GoogleGameServices::unlockAchievement(const std::string& achievementId, Callback onSuccess, Callback onError) {
    if (!isSignedIn()) {
        if (onError) onError();
        return;
    }
    GoogleAchievementUnlocker::unlockAchievement(*m_extension, achievementId, std::move(onSuccess), std::move(onError));
}

} // namespace zarrow
