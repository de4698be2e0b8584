#pragma once

#include "gameplay/core/View/ScoreMode/GoalModeWidget.h"

namespace zarrow {

// The potions goal in the top bar: one container lights per bottle obtained.
class PotionsModeWidget : public GoalModeWidget {
public:
    static constexpr int32_t MAX_GOAL = 5;
    explicit PotionsModeWidget(platform::Container& root) : GoalModeWidget(root, "extraModesContainer", MAX_GOAL, true) {}
    void potionsObtained(int32_t count) { goalReached(count); }

protected:
    void followContainer(FrameSprite& container, int32_t index) override;
};

} // namespace zarrow
