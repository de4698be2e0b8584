/*
 * Keeps the list of potions still to be freed and judges the end of the level by it. consumePotion
 * shortens the list during play; endGame needs it empty and the score high enough, unless the win
 * is forced.
 */
#include "gameplay/core/Model/GameModes/PotionsModelGameMode.h"

#include "gameplay/core/Model/Commands/LoseCommand.h"
#include "gameplay/core/Model/Commands/PotionsModeLevelCompletedCommand.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/ILevelView.h"
#include "gameplay/core/Model/ScoreManager.h"
#include "gameplay/core/util/BinaryTileData.h"
#include "progress/GameMode.h"

#include <algorithm>

namespace zarrow {

PotionsModelGameMode::PotionsModelGameMode(const std::vector<BinaryTileData>& potions) {
    m_potions.reserve(potions.size());
    for (const BinaryTileData& potion : potions) m_potions.emplace_back(potion.id(), potion.x(), potion.y());
}

const std::string& PotionsModelGameMode::mode() const { return GameMode::ELIXIRS; }

void PotionsModelGameMode::consumePotion(int32_t id) {
    ILevelView* view = GameResolver::view();
    // The view is told before the entries are erased. Without a view the potions still leave the
    // list, and an id not in it changes nothing.
    for (const PotionData& potion : m_potions)
        if (potion.id() == id && view) view->makePotionFlyToCog(potion.id());
    std::erase_if(m_potions, [id](const PotionData& potion) { return potion.id() == id; });
}

void PotionsModelGameMode::endGame(const std::string& loseConditionName, ModelCommandList& commands) {
    ScoreManager& score = scoreWithBonus();
    // A level made with no potion records starts with an empty list, so the score alone decides
    // it.
    const bool allFreed = m_potions.empty();
    // Reaching the star score suffices: with 1000 needed, 1000 wins and 999 loses.
    if (m_forceWin || (allFreed && score.totalScore() >= starScore(score, 0))) {
        appendCommand<PotionsModeLevelCompletedCommand>(commands, loseConditionName, left(), cleared());
        return;
    }
    appendCommand<LoseCommand>(commands, loseConditionName, allFreed, starScore(score, 0));
}

} // namespace zarrow
