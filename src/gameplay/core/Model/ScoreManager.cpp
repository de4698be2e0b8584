/*
 * Turns matches and scored pieces into points, and points into stars. informPlayerMove,
 * informComboRaised and onMatch set the combo level and the chain; incrementScore multiplies by
 * both and appends a command with the new totals. The combo level starts at 0, which scores
 * nothing, so informPlayerMove has to come before the first scored piece.
 */
#include "gameplay/core/Model/ScoreManager.h"

#include "gameplay/core/Model/AchivementsManager.h"
#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/Commands/ScoreCommand.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/ILevelController.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/Model/ModelManager.h"
#include "platform/core/Clock.h"

#include <algorithm>
#include <cmath>

namespace zarrow {

namespace {
double nowMs() { return static_cast<double>(platform::Clock::i().timerMs()); }
} // namespace

// The last match time starts 100 ms ahead, so a first match within 2.1 s of construction already
// raises the chain to 2.
ScoreManager::ScoreManager(std::vector<int32_t> starScores, int32_t maxScore)
    : m_lastTime(nowMs() + 100), m_starScores(std::move(starScores)), m_maxScore(maxScore) {}

void ScoreManager::onMatch(int32_t) {
    const double now = nowMs();
    // The remainder keeps the gap's sign, and a gap of a minute and more counts from the last full minute.
    const double gap = std::fmod((now - m_lastTime) / 1000.0, 60.0);
    m_lastTime = now;
    if (gap <= CHAIN_SECONDS) {
        ++m_chainCounter;
    } else {
        m_chainCounter = 1;
    }
}

void ScoreManager::incrementScore(const BoardPiece& piece, double points, int32_t count, ModelCommandList& commands,
                                  bool noChain) {
    const int32_t multiplier = noChain ? 1 : std::min(m_chainCounter, CHAIN_MAX_MULTIPLIER);
    // 10 points with a count of 3 at combo level 2 and chain 4 give 10 * 3 * 2 * 4 = 240; a chain
    // above 6 multiplies by 6.
    const double value = points * count * m_comboLevel * multiplier;
    if (m_comboLevel > 1) {
        m_comboScore += static_cast<int32_t>(value);
        if (ModelManager* model = GameResolver::modelOrNull()) {
            if (AchivementsManager* achievements = model->achivementsManager())
                achievements->setData(AchivementsManager::LEVEL_DATA_COMBOSCORE,
                                      achievements->getData(AchivementsManager::LEVEL_DATA_COMBOSCORE) +
                                          static_cast<int32_t>(value));
        }
    } else {
        m_baseScore += static_cast<int32_t>(value);
    }
    const BoardTile* tile = piece.currentTile();
    // The running score leaves out the end bonus, while the stars come from totalScore, which
    // includes it. A piece without a tile reports cell (0, 0).
    appendCommand<ScoreCommand>(commands, tile ? tile->x() : 0, tile ? tile->y() : 0, piece.id(),
                                static_cast<int32_t>(value), static_cast<int32_t>(score()),
                                score() / static_cast<double>(m_maxScore), starsObtained());
}

void ScoreManager::calculateBonusScore() {
    if (m_bonusCalculated) return;
    m_bonusCalculated = true;
    m_bonusScore += 15000;
    if (GameBoard* board = GameBoard::currentOrNull()) m_bonusScore += board->clearedBonus();
    if (ILevelController* controller = GameResolver::controller())
        if (LoseCondition* condition = controller->loseCondition())
            m_bonusScore += condition->getLeft() * condition->bonusPoints();
}

void ScoreManager::forceResult(int32_t extra, int32_t stars) {
    const int32_t index = stars - 1;
    // With star scores 1000, 2000 and 3000, two stars and 50 extra give 2050; a star number
    // outside the list contributes 0.
    const int32_t star =
        index >= 0 && static_cast<size_t>(index) < m_starScores.size() ? m_starScores[static_cast<size_t>(index)] : 0;
    m_forcedTotalScore = star + extra;
}

double ScoreManager::totalScore() const {
    // Only a positive forced total replaces the sum.
    if (m_forcedTotalScore > 0) return m_forcedTotalScore;
    return static_cast<double>(m_baseScore) + m_comboScore + m_bonusScore;
}

int32_t ScoreManager::starsObtainedAnimated(double score) const {
    // The comparison is strict: 2000 points against star scores 1000, 2000 and 3000 give one star.
    return static_cast<int32_t>(
        std::count_if(m_starScores.begin(), m_starScores.end(), [score](int32_t star) { return star < score; }));
}

} // namespace zarrow
