#pragma once

#include "display/RotationManager.h"
#include "logic/FriendSummaryVO.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "ui/JITScreen.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {
class Container;
}

namespace zarrow {

class DualScreenHelper;
class LeaderboardEntry;
class ScreenBlocker;
class ScrollableComponent;
class Scrollbar;

// How the last finished weekly tournament ended: the player's place among the friends who played, the reward and
// the ranking. It only shows the result: claiming closes it and changes no stock here. One at a time.
class WeeklyChallengeScreen : public JITScreen, public std::enable_shared_from_this<WeeklyChallengeScreen> {
public:
    static inline const std::string NAME = "WeeklyChallengeScreen";
    static inline const std::string SYMBOL = "weeklyTournamentResults";
    static constexpr double FADE_IN = 0.3;
    static constexpr double FADE_OUT = 0.2;

    // Opens it unless it is showing or waiting.
    static void display(bool inGame = false);
    static bool isDisplaying();
    static WeeklyChallengeScreen* current();
    static void disposeOpen();
    // The place text of an index in the ranking: "1st", "2nd", "3rd", then the number alone; empty for a player
    // who is not in it.
    static std::string placeText(int32_t myIndex);

    WeeklyChallengeScreen();
    ~WeeklyChallengeScreen() override;

    void loadAndDisplay(bool showLoading = true, bool hideLoadingOnComplete = false) override;
    void destroyScreen(bool fromBackKey) override;
    void fadeOut();

    DualScreenHelper* helper() const { return m_helper.get(); }
    const std::vector<std::shared_ptr<LeaderboardEntry>>& rows(int32_t variant) const { return m_rows[variant == 2]; }
    Scrollbar* scrollbar(int32_t variant) const { return m_scrollbars[variant == 2].get(); }

protected:
    void onAssetsLoaded() override;

private:
    struct Reward {
        int32_t units = 0;
        std::string booster;
    };
    void onRanking(const std::vector<FriendSummaryVO>& ranking, int32_t myIndex, const Reward* reward);
    void fillList(int32_t variant);
    void renderWindows();
    void closeNow();

    std::shared_ptr<platform::Container> m_layout;
    std::unique_ptr<DualScreenHelper> m_helper;
    std::shared_ptr<ScreenBlocker> m_blocker;
    std::vector<FriendSummaryVO> m_ranking;
    std::array<std::vector<std::shared_ptr<LeaderboardEntry>>, 2> m_rows;
    std::array<std::unique_ptr<ScrollableComponent>, 2> m_windows;
    std::array<std::unique_ptr<Scrollbar>, 2> m_scrollbars;
    RotationManager::Listener m_orientationListener;
    platform::EventListener m_closeListener;
    bool m_answered = false;
    bool m_closing = false;
    bool m_disposed = false;
    std::shared_ptr<WeeklyChallengeScreen> m_self;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
