#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <cstdint>
#include <vector>

namespace zarrow {

class BoardPiece;

// The level's score: base (combo level 1), combo (later steps of a cascade) and the end bonus; the combo level and
// the chain of quick matches multiply every scored piece. The chain runs on the runtime's real-time clock
// (platform::Clock), not on the frame clock.
class ScoreManager {
public:
    static constexpr int32_t CHAIN_SECONDS = 2;
    static constexpr int32_t CHAIN_MAX_MULTIPLIER = 6;

    ScoreManager(std::vector<int32_t> starScores, int32_t maxScore);

    // A player action starts: combo level 1.
    void informPlayerMove() { m_comboLevel = 1; }
    // A board pass matched.
    void informComboRaised() { ++m_comboLevel; }
    // A match of that many pieces: continues the chain when it comes within 2 s of the previous one.
    void onMatch(int32_t pieces);
    // Scores points x count for the piece and appends a ScoreCommand at its cell.
    void incrementScore(const BoardPiece& piece, double points, int32_t count, ModelCommandList& commands,
                        bool noChain = false);
    void addScore(int32_t points) { m_baseScore += points; }
    // Adds the end bonus, once per level.
    void calculateBonusScore();

    double score() const { return static_cast<double>(m_baseScore) + m_comboScore; }
    double totalScore() const;
    int32_t starsObtained() const { return starsObtainedAnimated(totalScore()); }
    int32_t starsObtainedAnimated(double score) const;

    int32_t baseScore() const { return m_baseScore; }
    int32_t comboScore() const { return m_comboScore; }
    int32_t bonusScore() const { return m_bonusScore; }
    void setBonusScore(int32_t v) { m_bonusScore = v; }
    // Fixes the total at the star score of that many stars plus extra (a debug hook of the HUD).
    void forceResult(int32_t extra, int32_t stars);
    int32_t comboLevel() const { return m_comboLevel; }
    int32_t chainCounter() const { return m_chainCounter; }
    int32_t maxScore() const { return m_maxScore; }
    const std::vector<int32_t>& starScores() const { return m_starScores; }

private:
    int32_t m_baseScore = 0;
    int32_t m_comboScore = 0;
    int32_t m_bonusScore = 0;
    int32_t m_comboLevel = 0;
    double m_lastTime;
    int32_t m_chainCounter = 1;
    std::vector<int32_t> m_starScores;
    int32_t m_maxScore;
    bool m_bonusCalculated = false;
    int32_t m_forcedTotalScore = -1;
};

} // namespace zarrow
