#pragma once

#include "gameplay/core/View/UI/HUD/MasteryBarAnimation.h"
#include "gameplay/core/View/UI/HUD/MasteryTooltip.h"
#include "platform/display/Container.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace zarrow {

class FrameSprite;

// The mastery dial with its three stars: the dial follows the mastery, and each star plays once, the lowest
// unplayed one per call, when the stars earned reach it.
class MasteryBarView {
public:
    explicit MasteryBarView(platform::Container& root);

    void informStarScores(const std::vector<int32_t>& scores, int32_t maxScore);
    void setScore(double mastery, int32_t stars);
    bool starPlayed(int32_t n) const { return n >= 1 && n <= 3 && m_played[static_cast<size_t>(n - 1)]; }
    const std::vector<std::unique_ptr<MasteryTooltip>>& tooltips() const { return m_tooltips; }

private:
    platform::Container& m_root;
    std::shared_ptr<platform::DisplayObject> m_bar1, m_bar2;
    std::array<std::shared_ptr<FrameSprite>, 3> m_stars;
    std::array<bool, 3> m_played{};
    MasteryBarAnimation m_animation;
    std::vector<std::unique_ptr<MasteryTooltip>> m_tooltips;
};

} // namespace zarrow
