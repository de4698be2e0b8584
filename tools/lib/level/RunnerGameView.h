#pragma once

#include "gameplay/core/Controller/View/IModeViews.h"
#include "gameplay/core/View/GameView.h"
#include "level/RecordingGameView.h"

namespace zarrow {

// The game's level view for playing levels headless with every animation as the game plays it: the end of the
// level, which the end-of-level screens would take, is kept, and the score and potions modes report their win
// through stand-ins of their goal views.
class RunnerGameView : public GameView {
public:
    using Ending = RecordingGameView::Ending;

    Ending ending() const { return m_ending; }

    IScoreGameModeView* scoreGameModeView() override { return &m_score; }
    IPotionsGameModeView* potionsGameModeView() override { return &m_potions; }
    void displayWinAnimation(int32_t baseScore, int32_t comboScore, int32_t stars, int32_t left, int32_t cleared,
                             const std::string& condition) override;
    void displayLoseAnimation(int32_t targetScore, int32_t stars, int32_t left, const std::string& condition) override;
    void displayLoseAnimationFailedScore(int32_t targetScore, int32_t stars, int32_t left,
                                         const std::string& condition) override;

private:
    class ScoreGoal : public IScoreGameModeView {
    public:
        explicit ScoreGoal(RunnerGameView& view) : m_view(view) {}
        void enable(int32_t) override {}
        void displayWinAnimation(int32_t baseScore, int32_t comboScore, int32_t stars,
                                 const std::string& condition) override {
            m_view.displayWinAnimation(baseScore, comboScore, stars, 0, 100, condition);
        }

    private:
        RunnerGameView& m_view;
    };
    class PotionsGoal : public IPotionsGameModeView {
    public:
        explicit PotionsGoal(RunnerGameView& view) : m_view(view) {}
        void enable(int32_t) override {}
        void displayWinAnimation(int32_t baseScore, int32_t comboScore, int32_t stars, int32_t left, int32_t cleared,
                                 const std::string& condition) override {
            m_view.displayWinAnimation(baseScore, comboScore, stars, left, cleared, condition);
        }

    private:
        RunnerGameView& m_view;
    };

    void finish(Ending ending) {
        if (m_ending == Ending::None) m_ending = ending;
    }

    Ending m_ending = Ending::None;
    ScoreGoal m_score{*this};
    PotionsGoal m_potions{*this};
};

} // namespace zarrow
