#pragma once

#include "gameplay/core/Controller/View/IModeViews.h"
#include "gameplay/core/View/ScoreMode/GoalModeWidget.h"

namespace zarrow {

// The pets goal in the top bar: one container per pet rescued, with the animal clock's sound; its position on the
// stage is where rescued pets fly.
class ExtraModeWidget : public GoalModeWidget, public IExtraModeWidget {
public:
    static constexpr int32_t MAX_GOAL = 5;
    // The gameplay atlas's picture of a pet piece.
    static inline const std::string PET_TEXTURE = "cage";

    explicit ExtraModeWidget(platform::Container& root);
    ~ExtraModeWidget() override;

    void enable(int32_t goal) override { GoalModeWidget::enable(goal); }
    void petRescued(int32_t n) override;
    void endGame() override { GoalModeWidget::endGame(); }
    double x() override;
    double y() override;

protected:
    bool dropsContainers() const override { return false; }
    void followContainer(FrameSprite& container, int32_t index) override;
    void fillHolder(platform::Container& holder) override;

private:
    int32_t m_latest = 0;
    std::vector<bool> m_followed;
};

} // namespace zarrow
