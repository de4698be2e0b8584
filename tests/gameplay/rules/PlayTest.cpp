/*
 * Plays small generated levels to their end through swaps and checks the one record that closes
 * each game. scenarios() lists the cases, levelSource() turns a case into level text, and the test
 * body loads it, makes a fixed first move and takes one of two paths. Wins outside the score mode
 * go through reachGoal(); losses, and both outcomes of the score mode, run the lose condition down
 * in playUntilTheLimit(). Both paths meet in endGame(), whose records are then compared with the
 * case.
 */
#include "gameplay/support/LevelFixture.h"

#include "gameplay/core/Model/Commands/LoseCommand.h"
#include "gameplay/core/Model/Commands/SwapCommand.h"
#include "gameplay/core/Model/GameModes/PotionsModelGameMode.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

// Every mode with each lose condition, set up from a level file and played by swaps to its win and to its loss.
struct Scenario {
    std::string mode;
    std::string condition;
    bool win;
    // Name of the single record that endGame() must return.
    std::string result;
};

std::string scenarioName(const ::testing::TestParamInfo<Scenario>& info) {
    // gtest needs unique names made of letters, digits and underscores, so the parts are simply
    // joined, as in magicMovesWin.
    return info.param.mode + info.param.condition + (info.param.win ? "Win" : "Loss");
}

// Columns 0 to 3 are the play area; columns 4 to 7 hold the prize (magic and score levels) or two potions.
std::string levelSource(const Scenario& s) {
    std::string goals;
    std::string goal = "1";
    if (s.mode == "magic" || s.mode == "score") goals = "prize 32 0\n";
    if (s.mode == "elixir") goals = "potion 1 32 0\npotion 2 48 16\n";
    // Goal 2 is tied to the second mastery score, 15100, and goal 3 to the third, 1000000, which
    // play within a limit of 3 does not reach.
    if (s.mode == "score") goal = s.win ? "2" : "3";
    return "rows 4\ncolumns 8\nmastery 15000 15100 1000000\ncolors red yellow cyan green\n"
           "loseCondition " + s.condition + "\nloseLimit 3\nmaxScore 1000000\nmode " + s.mode + "\nmodeGoal " + goal +
           "\nwaypoint 0 0 0\nflow 0 0\n" + goals +
           "tiles\n"
           "m g g g . . . .\n"
           "g g g g . . . .\n"
           "g g g g . . . .\n"
           "g g g g . . . .\n"
           "gems\n"
           "r y c g . . . .\n"
           "y c g r . . . .\n"
           "c g r y . . . .\n"
           "r r y c . . . .\n";
}

class PlayTest : public LevelFixture, public ::testing::TestWithParam<Scenario> {
protected:
    // Whether swapping the two cells would line up three of a colour through either of them.
    bool matchesAfterSwap(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        // Reads the board as if the swap were done, without changing it: a question about one
        // swapped cell is answered from the other. Cells off the board and pieces that do not
        // match give null, which ends a run.
        auto colorAt = [&](int32_t x, int32_t y) -> const JewelColor* {
            if (x == x1 && y == y1) std::tie(x, y) = std::pair{x2, y2};
            else if (x == x2 && y == y2) std::tie(x, y) = std::pair{x1, y1};
            BoardTile* t = board().tileAt(x, y);
            BoardPiece* p = t ? t->piece() : nullptr;
            return p && p->matches() ? p->color() : nullptr;
        };
        for (auto [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
            const JewelColor* c = colorAt(x, y);
            // A null colour would equal the null found past the edge, and the run loops below
            // would never stop.
            if (!c) continue;
            for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                // Swapping (2, 2) with (2, 3) in the start grid puts a red at (2, 3); the reds at
                // (1, 3) and (0, 3) bring the run to 3.
                int run = 1;
                for (int k = 1; colorAt(x + k * dx, y + k * dy) == c; ++k) ++run;
                for (int k = 1; colorAt(x - k * dx, y - k * dy) == c; ++k) ++run;
                if (run >= 3) return true;
            }
        }
        return false;
    }

    // The player's next move: the first swap of two pieces, in reading order, that matches.
    void playAMove() {
        for (int32_t y = 0; y < board().boardHeight(); ++y)
            for (int32_t x = 0; x < board().boardWidth(); ++x)
                for (auto [nx, ny] : {std::pair{x + 1, y}, std::pair{x, y + 1}}) {
                    // Looking only right and down visits each pair once. tileAt() comes first
                    // because (nx, ny) can lie off the board.
                    if (!board().tileAt(nx, ny) || !piece(x, y) || !board().tile(nx, ny)->piece()) continue;
                    if (!piece(x, y)->matches() || !board().tile(nx, ny)->piece()->matches()) continue;
                    if (!matchesAfterSwap(x, y, nx, ny)) continue;
                    const ModelCommandList records = swap(x, y, nx, ny);
                    ASSERT_TRUE(nth<SwapCommand>(records)->validSwap());
                    return;
                }
        FAIL() << "no move left on\n" << render();
    }

    // The flow reaches the cells, as the flood instruction has it.
    void flood(const std::vector<GridPoint>& cells) {
        // The row goes first here, the reverse of tile(x, y).
        for (GridPoint c : cells) board().floodTile(c.y, c.x);
    }

    // Sets the goal's state directly instead of playing for it. The score mode has no branch, as
    // its result depends on points and the limit.
    void reachGoal(const std::string& mode) {
        ModelGameMode& gameMode = model().gameMode();
        if (mode == "magic") {
            std::vector<GridPoint> prize;
            for (int32_t x = 4; x < 8; ++x)
                for (int32_t y = 0; y < 4; ++y) prize.push_back({x, y});
            flood(prize);
            ASSERT_EQ(tile(4, 0)->kind(), TileStateKind::FloodedPrize);
            gameMode.setMagicObjectFreed(true);
        } else if (mode == "pets") {
            controller.petsMode.rescued = true;
        } else if (mode == "elixir") {
            auto& potions = dynamic_cast<PotionsModelGameMode&>(gameMode);
            // Potion 1 stands at 32 0 in level units, 8 to a cell, so it fills columns 4 and 5 of
            // rows 0 and 1. Each potion is flooded before it is consumed.
            flood({{4, 0}, {5, 0}, {4, 1}, {5, 1}});
            potions.consumePotion(1);
            flood({{6, 2}, {7, 2}, {6, 3}, {7, 3}});
            potions.consumePotion(2);
            ASSERT_TRUE(potions.potions().empty());
            gameMode.setMagicObjectFreed(true);
        }
        controller.finishGame();
    }

    // Plays until the lose condition asks for the end: a move per step, a second of play per step in time levels.
    void playUntilTheLimit() {
        for (int step = 0; step < 10; ++step) {
            if (updateCondition(1.0)) return;
            // Once the last move is spent no further swap is made; the next updateCondition() call
            // reports the end.
            if (condition().getLeft() > 0) playAMove();
        }
        FAIL() << "the lose condition never ended the game";
    }
};

TEST_P(PlayTest, PlaysToItsResult) {
    const Scenario& s = GetParam();
    load(levelSource(s));
    EXPECT_EQ(condition().name(), s.condition);
    EXPECT_EQ(model().gameMode().mode(), s.mode);

    // The first move is always the bottom row's three reds.
    const ModelCommandList first = swap(2, 2, 2, 3);
    ASSERT_TRUE(nth<SwapCommand>(first)->validSwap());
    EXPECT_GT(model().scoreManager().score(), 0);
    if (s.condition == "Moves") {
        EXPECT_EQ(condition().getCount(), 1);
    }

    if (s.win && s.mode != "score") {
        playAMove();
        // Two of three moves, or half a second of three, are used, so the condition must not end
        // the game yet.
        EXPECT_FALSE(updateCondition(0.5));
        reachGoal(s.mode);
    } else {
        playUntilTheLimit();
        EXPECT_EQ(condition().getLeft(), 0);
        // The mask must be set and hold no cells; an unset optional would be a different state.
        ASSERT_TRUE(controller.inputMask);
        EXPECT_TRUE(controller.inputMask->empty());
    }

    const ModelCommandList result = endGame();
    ASSERT_EQ(names(result), (std::vector<std::string>{s.result}));
    // nth() gives null when the game was won, so these checks run for losses only.
    if (const auto* lose = nth<LoseCommand>(result)) {
        EXPECT_EQ(lose->condition(), s.condition);
        EXPECT_EQ(lose->magicObjectFeed(), s.mode == "score");
        EXPECT_EQ(lose->targetScore(), s.mode == "score" ? 1000000 : 15000);
    }
    if (s.win) {
        EXPECT_GT(model().scoreManager().totalScore(), 15000);
    }
}

std::vector<Scenario> scenarios() {
    std::vector<Scenario> out;
    const std::vector<std::pair<std::string, std::string>> wins = {
        {"magic", "WinCommand"}, {"pets", "WinCommand"}, {"score", "SMLevelCompleted"},
        {"elixir", "PotionsLevelCompleted"}};
    for (const auto& [mode, winRecord] : wins)
        for (const std::string condition : {"Moves", "Time"}) {
            // Four modes with two conditions give eight wins, each paired with a loss: 16 cases.
            out.push_back({mode, condition, true, winRecord});
            out.push_back({mode, condition, false, "LoseCommand"});
        }
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryModeAndCondition, PlayTest, ::testing::ValuesIn(scenarios()), scenarioName);

} // namespace
} // namespace zarrow::testing
