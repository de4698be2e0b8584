#pragma once

#include "logic/FriendSummaryVO.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/object/ObjectValue.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace zarrow::platform {
class TextureAtlas;
}

namespace zarrow {

class DualScreenHelper;
class LeaderboardEntry;
class ScrollableComponent;
class Scrollbar;

// The friends ranking of a level inside a screen's layout (pregame, win and lose views): asks for the ranking, fills
// a scrolled list of rows in each layout variant, scrolls to the player's row, and offers a connect button to a
// player without a social log-in.
class Leaderboard {
public:
    // layoutDescription: the clip node of the screen's layout, holding its "landscape" and "portrait" nodes.
    Leaderboard(int32_t level, DualScreenHelper& helper, platform::ObjectValue& layoutDescription,
                std::shared_ptr<platform::TextureAtlas> atlas);
    ~Leaderboard();
    Leaderboard(const Leaderboard&) = delete;
    Leaderboard& operator=(const Leaderboard&) = delete;

    void onLeaderboardObtained(const std::vector<FriendSummaryVO>& ranking, int32_t myIndex);
    void onOrientationChange(bool landscape);
    void cancelLoad();
    void disposeContents();

    // Rows of a variant (1 landscape, 2 portrait).
    const std::vector<std::shared_ptr<LeaderboardEntry>>& rows(int32_t variant) const { return m_rows[variant == 2]; }
    Scrollbar* scrollbar(int32_t variant) const { return m_scrollbars[variant == 2].get(); }
    ScrollableComponent* window(int32_t variant) const { return m_windows[variant == 2].get(); }
    bool connecting() const { return m_connecting; }

private:
    void request();
    void onConnect();
    void buildVariant(int32_t variant, const std::vector<FriendSummaryVO>& ranking);
    void renderWindows();
    void onGifts(const platform::ObjectValue& gifts);

    int32_t m_level;
    DualScreenHelper& m_helper;
    platform::ObjectValue& m_description;
    std::shared_ptr<platform::TextureAtlas> m_atlas;
    std::array<std::vector<std::shared_ptr<LeaderboardEntry>>, 2> m_rows;
    std::array<std::unique_ptr<ScrollableComponent>, 2> m_windows;
    std::array<std::unique_ptr<Scrollbar>, 2> m_scrollbars;
    bool m_connecting = false;
    bool m_giftsAsked = false;
    bool m_disposed = false;
    platform::EventListener m_connectListener;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
