#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace zarrow::platform {
class TextField;
}

namespace zarrow {

// A match's points floating up from its cell in the "pieceScore" font: 0.5 s at full size, then 0.35 s fading out
// while shrinking to half size, rising 25 px per second all along.
class PieceScoreDisplayManager {
public:
    static constexpr double DISPLAY_TIME = 0.5;
    static constexpr double FADE_TIME = 0.35;
    static constexpr double MIN_SIZE = 0.5;
    static constexpr double SPEED = 25;

    // Registers the font "pieceScore" from the level's loaded font items, when they are loaded.
    PieceScoreDisplayManager();
    ~PieceScoreDisplayManager();
    PieceScoreDisplayManager(const PieceScoreDisplayManager&) = delete;
    PieceScoreDisplayManager& operator=(const PieceScoreDisplayManager&) = delete;

    // (x, y): board pixels; colour 0xRRGGBB in the low bits.
    void displayScore(int32_t score, int32_t x, int32_t y, uint32_t color = 4294967295u);
    void update();

    const std::vector<std::shared_ptr<platform::TextField>>& scores() const { return m_scores; }
    const std::vector<double>& ages() const { return m_ages; }

private:
    std::vector<std::shared_ptr<platform::TextField>> m_scores;
    std::vector<double> m_ages;
};

} // namespace zarrow
