#pragma once

#include "platform/core/Lifetime.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {
class Container;
class TextField;
}

namespace zarrow {

class HudView;

// The end bonus of a won level counted into the HUD's score: a "+points" per unit left at the counter, then the
// prize bonus and the cleared-tiles bonus popping up and flying into the score, while the mastery bar follows.
class BonusScoreView {
public:
    static constexpr int32_t PRIZE_BONUS = 15000;
    static constexpr double UNITS_TIME = 2;
    static constexpr double DONE_AT = 4;
    static inline const std::string SCORE_PATH = "topBar.score_label.scoreText_efct";
    static inline const std::string MOVES_PATH = "topBar.movesLeft.movesAmount_label.movesText_efct";
    static constexpr uint32_t COLOUR = 0x66CC00;

    explicit BonusScoreView(HudView& hud);
    ~BonusScoreView();
    BonusScoreView(const BonusScoreView&) = delete;
    BonusScoreView& operator=(const BonusScoreView&) = delete;

    // Starts the count-up; onDone runs 4 s later. Points are in screen coordinates.
    void display(double clearX, double clearY, double prizeX, double prizeY, std::function<void()> onDone);
    void dispose();

    const std::shared_ptr<platform::Container>& container() const { return m_container; }
    double score() const { return m_score; }
    // The units counted: the lose condition's units left (moves, or whole seconds on a time level).
    int32_t units() const { return m_units; }

private:
    std::shared_ptr<platform::TextField> makeText(int32_t points, double x, double y);
    void pop(const std::shared_ptr<platform::TextField>& text, double delay);
    void fly(const std::shared_ptr<platform::TextField>& text, double delay);
    void fadeOut(const std::shared_ptr<platform::TextField>& text, double delay);
    void addPoints(double points);
    void at(double delay, std::function<void()> fn);

    HudView& m_hud;
    std::shared_ptr<platform::Container> m_container;
    std::vector<std::shared_ptr<platform::TextField>> m_texts;
    double m_score = 0;
    int32_t m_units = 0;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
