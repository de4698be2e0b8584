/*
 * Puts sign-in, scores, leaderboards and achievements on a Google adapter that init creates, and
 * remembers in the local store whether the player chose not to sign in. signIn respects that
 * choice, while showMainScreen clears it and signs in before opening the menu. Each completed
 * sign-in lets the command queue send what has been waiting.
 */
#include "services/AndroidExternalGameServices.h"

#include "platform/device/KeyValueStore.h"
#include "progress/AchivementType.h"
#include "services/GoogleGameServices.h"
#include "services/GoogleMenu.h"

#include <iostream>

namespace zarrow {

AndroidExternalGameServices::AndroidExternalGameServices() = default;
AndroidExternalGameServices::~AndroidExternalGameServices() {
    // The menu's callbacks capture this, so its contents are disposed along with the services.
    if (m_menu) m_menu->disposeContents();
}

bool AndroidExternalGameServices::skipLogin() {
    try {
        const platform::ObjectValue& value = platform::KeyValueStore::getLocal("Zarrow").get(SKIP_LOGIN_KEY);
        // Only a stored boolean true skips the sign-in; a missing value, another type or a store
        // that throws counts as false.
        return value.is_boolean() && value.get<bool>();
    } catch (const std::exception&) {
        return false;
    }
}

void AndroidExternalGameServices::setSkipLogin(bool skip) {
    try {
        auto& store = platform::KeyValueStore::getLocal("Zarrow");
        store.set(SKIP_LOGIN_KEY, skip);
        store.flush();
    } catch (const std::exception& e) {
        std::cerr << "zarrow: the game services' sign-in choice was not stored: " << e.what() << "\n";
    }
}

std::string AndroidExternalGameServices::getAchievementId(const AchivementType& achievement) const {
    return achievement.googleID();
}

void AndroidExternalGameServices::init() {
    ZarrowExternalGameServices::init();
    // The base init runs at each call, but the adapter is made once, so repeated calls keep its
    // sign-in state.
    if (m_adapter) return;
    m_adapter = std::make_unique<GoogleGameServices>();
    m_adapter->init();
}

bool AndroidExternalGameServices::isSignedIn() const { return m_adapter && m_adapter->isSignedIn(); }

void AndroidExternalGameServices::signIn(Callback onSuccess, ErrorCallback onError) {
    // A remembered refusal is reported as success without touching the adapter, so onSuccess does
    // not prove that isSignedIn() is true.
    if (skipLogin()) {
        if (onSuccess) onSuccess();
        return;
    }
    if (!m_adapter) init();
    m_adapter->signIn(
        [this, alive = m_lifetime.token(), onSuccess = std::move(onSuccess)] {
            // Commands that waited while signed out go now.
            if (alive) commands().consume();
            if (onSuccess) onSuccess();
        },
        std::move(onError));
}

void AndroidExternalGameServices::submitScore(const std::string& leaderboard, int32_t score, Callback onSuccess,
                                              Callback onError) {
    if (!m_adapter) {
        if (onError) onError();
        return;
    }
    m_adapter->submitScore(leaderboard, score, std::move(onSuccess), std::move(onError));
}

void AndroidExternalGameServices::showLeaderboard(const std::string&, Callback onSuccess, Callback) {
    if (m_adapter) m_adapter->showLeaderboard();
    if (onSuccess) onSuccess();
}

void AndroidExternalGameServices::showMainScreen(Callback onSuccess, ErrorCallback) {
    if (!isSignedIn()) {
        // Opening this screen is a fresh request by the player, so the stored refusal is cleared
        // and later signIn calls reach the adapter again.
        setSkipLogin(false);
        if (!m_adapter) init();
        m_adapter->signIn(
            [this, alive = m_lifetime.token()] {
                // Both the queue and the menu need this object, so nothing happens when the answer
                // comes after its end.
                if (!alive) return;
                commands().consume();
                openMenu();
            },
            nullptr);
    } else {
        openMenu();
    }
    // Runs at once, possibly while the sign-in is still going on; it does not mean that the menu
    // is open.
    if (onSuccess) onSuccess();
}

void AndroidExternalGameServices::openMenu() {
    if (m_menu) m_menu->disposeContents();
    m_menu = std::make_shared<GoogleMenu>(
        [this] {
            if (m_adapter) m_adapter->showAchievements();
        },
        [this] {
            if (m_adapter) m_adapter->showLeaderboard();
        },
        [this] {
            // Stored before signing out, so the next signIn call does not bring the player
            // straight back in.
            setSkipLogin(true);
            if (m_adapter) m_adapter->signOut();
        });
    m_menu->loadAndDisplay();
}

void AndroidExternalGameServices::unlockAchievement(const std::string& achievementId, Callback onSuccess,
                                                    Callback onError) {
    if (!m_adapter) {
        if (onError) onError();
        return;
    }
    m_adapter->unlockAchievement(achievementId, std::move(onSuccess), std::move(onError));
}

} // namespace zarrow
