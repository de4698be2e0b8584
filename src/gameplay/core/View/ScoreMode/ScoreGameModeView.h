/*
 * Keeps what a star's flight needs between its start and its landing, along with the goal count
 * and the widget that shows the goals. A set m_flyingStar means a flight is under way, and landing
 * clears it.
 */
#pragma once

#include "gameplay/core/Controller/View/IModeViews.h"
#include "gameplay/core/View/ScoreMode/ScoreModeWidget.h"

#include <memory>
#include <string>

namespace zarrow::platform {
class Texture;
class Tween;
} // namespace zarrow::platform

namespace zarrow {

// The score mode's overlay: each mastery star the goal asks for flies from the dial to its goal container.
class ScoreGameModeView : public IScoreGameModeView {
public:
    static constexpr double FLIGHT = 1.5;
    ~ScoreGameModeView() override;

    void init(platform::Container& root);
    void enable(int32_t goals) override;
    void makeStarFlyToCog(int32_t star);
    void displayWinAnimation(int32_t baseScore, int32_t comboScore, int32_t stars, const std::string& condition) override;

    // Null until init has run.
    ScoreModeWidget* scoreModeWidget() const { return m_widget.get(); }
    int32_t cogIndex() const { return m_cogIndex; }
    bool flying() const { return m_flyingStar != nullptr; }

private:
    void completeFlight();

    int32_t m_cogCount = 0;
    // Set before a flight starts and read when it lands; it keeps the last star's number
    // afterwards.
    int32_t m_cogIndex = 0;
    // Not owned; the root must outlive the later lookups in it.
    platform::Container* m_root = nullptr;
    std::shared_ptr<platform::DisplayObject> m_topBar;
    std::unique_ptr<ScoreModeWidget> m_widget;
    std::shared_ptr<platform::Container> m_flyingStar;
    std::shared_ptr<platform::Texture> m_starTexture;
};

} // namespace zarrow
