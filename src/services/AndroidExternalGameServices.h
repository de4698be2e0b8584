#pragma once

#include "platform/core/Lifetime.h"
#include "services/ZarrowExternalGameServices.h"

#include <memory>

namespace zarrow {

class GoogleGameServices;
class GoogleMenu;

// The Android build's external game services over the Google adapter: a remembered choice not to sign in, the
// platform's screens through the game's own small menu, and unlocks by the achievements' platform ids.
class AndroidExternalGameServices : public ZarrowExternalGameServices {
public:
    static inline const std::string SKIP_LOGIN_KEY = "skipGoogleLogin";

    AndroidExternalGameServices();
    ~AndroidExternalGameServices() override;

    std::string getAchievementId(const AchivementType& achievement) const override;
    void init() override;
    bool isSignedIn() const override;
    void signIn(Callback onSuccess, ErrorCallback onError) override;
    void submitScore(const std::string& leaderboard, int32_t score, Callback onSuccess, Callback onError) override;
    void showLeaderboard(const std::string& leaderboard, Callback onSuccess, Callback onError) override;
    void showMainScreen(Callback onSuccess, ErrorCallback onError) override;
    void unlockAchievement(const std::string& achievementId, Callback onSuccess, Callback onError) override;

    GoogleGameServices* adapter() const { return m_adapter.get(); }
    GoogleMenu* menu() const { return m_menu.get(); }
    static bool skipLogin();
    static void setSkipLogin(bool skip);

private:
    void openMenu();

    std::unique_ptr<GoogleGameServices> m_adapter;
    std::shared_ptr<GoogleMenu> m_menu;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
