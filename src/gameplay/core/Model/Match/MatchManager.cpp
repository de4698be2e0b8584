/*
 * Carries out one match step: finds a cell of a run, grows a group from it, then offers the group
 * to the matchers in order until one resolves it. The static lookups supply the current board and
 * frame to the inline validity test.
 */
#include "gameplay/core/Model/Match/MatchManager.h"

#include "foundation/Time.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/Match/Bomb4Matcher.h"
#include "gameplay/core/Model/Match/GroupGenerator.h"
#include "gameplay/core/Model/Match/LBombMatcher.h"
#include "gameplay/core/Model/Match/MatchFinder.h"
#include "gameplay/core/Model/Match/MatcherLine5.h"
#include "gameplay/core/Model/Match/StandardMatcher.h"
#include "gameplay/core/Model/Match/TBombMatcher.h"
#include "gameplay/core/Model/States/Tiles/BoardTileState.h"

namespace zarrow {

// The order is the priority. A line of five also contains a line of three, so a StandardMatcher
// placed earlier would take three of its cells and no colour bomb would be made.
MatchManager::MatchManager() {
    m_matchers.push_back(std::make_unique<MatcherLine5>());
    m_matchers.push_back(std::make_unique<TBombMatcher>());
    m_matchers.push_back(std::make_unique<LBombMatcher>());
    m_matchers.push_back(std::make_unique<Bomb4Matcher>());
    m_matchers.push_back(std::make_unique<StandardMatcher>(3));
}

// Defined here because the header only declares Matcher, and deleting through unique_ptr needs the
// complete type.
MatchManager::~MatchManager() = default;

bool MatchManager::findMatches(ModelCommandList& commands) {
    GameBoard& board = GameBoard::current();
    board.adviceNewMarkProcess();
    BoardTile* found = MatchFinder::findMatch();
    if (!found) return false;
    board.adviceNewMarkProcess();
    m_group.clear();
    GroupGenerator::generateGroup(*found, m_group);
    for (const auto& matcher : m_matchers)
        if (matcher->executeInBoard(m_group, commands)) return true;
    // A run whose group no matcher accepts gives the same answer as no run at all.
    return false;
}

BoardTile* MatchManager::getValidTile(int32_t x, int32_t y) { return getValidTile(GameBoard::current(), x, y); }

BoardTile* MatchManager::getValidTile(GameBoard& board, int32_t x, int32_t y) {
    return getValidTile(board, Time::i().frameCount(), x, y);
}

BoardTile* MatchManager::getBoundedValidTile(int32_t x, int32_t y, const Bounds& window) {
    if (x < window.minX() || x >= window.maxX() || y < window.minY() || y >= window.maxY()) return nullptr;
    return getValidTile(x, y);
}

} // namespace zarrow
