#pragma once

#include "gameplay/core/View/ScoreMode/GoalModeWidget.h"

namespace zarrow {

// The score goal in the top bar: one container per star the level asks for.
class ScoreModeWidget : public GoalModeWidget {
public:
    static constexpr int32_t MAX_GOAL = 3;
    explicit ScoreModeWidget(platform::Container& root) : GoalModeWidget(root, "starsScoreMode", MAX_GOAL, false) {}
    void starObtained(int32_t count) { goalReached(count); }
};

} // namespace zarrow
