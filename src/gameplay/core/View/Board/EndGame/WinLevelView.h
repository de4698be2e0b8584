#pragma once

#include "gameplay/core/View/Board/EndGame/LevelResultView.h"
#include "platform/core/EventListener.h"

#include <string>

namespace zarrow {

// The level-completed screen: the score with the end bonuses, moves or time left, the board cleared, the stars one
// after the other and the friends leaderboard. Continue leads to the book's story or puzzle screen, or to the map
// after a weekly-challenge level. It answers Continue and the back key only once the prize has landed.
class WinLevelView : public LevelResultView {
public:
    static inline const std::string NAME = "winLevel";
    static constexpr double s_timeBetweenStars = 0.45;
    static constexpr double STAR_STEP = 0.0416;

    WinLevelView();
    ~WinLevelView() override;

    void onAssetsLoaded() override {}
    void display(double score, double left, double cleared, const std::string& condition, double fadeSeconds);
    void onBackToMap();
    void dispose();
    void onCloseScreenEvent(CloseScreenEvent& event) override;
    void destroyScreen(bool fromBack) override;

    double shownScore() const { return m_score; }
    bool continued() const { return m_backTouch; }
    bool disposed() const { return m_disposed; }

private:
    void updateStar(int32_t index);

    double m_score = 0;
    bool m_backTouch = false;
    bool m_disposed = false;
    platform::EventListener m_continue;
};

} // namespace zarrow
