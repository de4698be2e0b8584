/*
 * Plays small boards drawn as text through the model and checks three things: the list of records
 * a call returns, the board text it leaves, and the move, combo and score counters. The swap tests
 * follow one call from its input checks to its matches, and cover refusals, swaps back and a
 * cascade. Other tests force a match with no piece, look at a piece after its removal, and feed
 * the score manager timed matches under a manual clock. The last test ends the same game three
 * times while raising the score between calls.
 */
#include "gameplay/support/BoardFixture.h"

#include "gameplay/core/Model/Commands/LoseCommand.h"
#include "gameplay/core/Model/Commands/ScoreCommand.h"
#include "gameplay/core/Model/Commands/WinCommand.h"
#include "gameplay/core/Model/Commands/StandardMatchCommand.h"
#include "gameplay/core/Model/ModelInputError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace zarrow::testing {
namespace {

using Names = std::vector<std::string>;

class ModelManagerTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the board, the move counter and the
    // combo level do not carry over from one test to the next.
    BoardFixture f;
};

TEST_F(ModelManagerTest, ASwapThatMatchesNothingIsSwappedBack) {
    f.build(".r .g .b\n"
            ".y .c .v");
    // Text and ids are taken before the swap: the text must come out the same afterwards, and the
    // ids tie the second record to the pieces of the first layout.
    const std::string before = f.render();
    const int32_t a = f.piece(0, 0)->id();
    const int32_t b = f.piece(1, 0)->id();
    const ModelCommandList commands = f.model().executeRegularSwap(0, 0, 1, 0);
    ASSERT_EQ(names(commands), (Names{SwapCommand::NAME, SwapCommand::NAME}));
    const auto* there = nth<SwapCommand>(commands, 0);
    const auto* back = nth<SwapCommand>(commands, 1);
    EXPECT_TRUE(there->validSwap());
    // The flag tells the way back from the way there. The first record counts as valid although
    // the swap matched nothing.
    EXPECT_FALSE(back->validSwap());
    EXPECT_EQ(back->pieceAID(), a);
    EXPECT_EQ(back->pieceBID(), b);
    // The record of the way back still lists the same piece as A, now starting from (1, 0), where
    // the first swap had put it, and ending at (0, 0).
    EXPECT_EQ(back->pieceAStart(), (GridPoint{1, 0}));
    EXPECT_EQ(back->pieceAEnd(), (GridPoint{0, 0}));
    EXPECT_EQ(f.render(), before);
    EXPECT_EQ(f.controller.moves.moves, 0);
}

TEST_F(ModelManagerTest, EntryPointsRefuseCellsTheyCannotActOn) {
    f.build(".r .g .b\n"
            ".y x- .v\n"
            ".c .- .r");
    const std::string before = f.render();
    // A refusal is matched as a part of the message, so most cases leave out the method name in
    // front.
    struct Case {
        std::function<void()> call;
        const char* refusal;
    };
    ModelManager& model = f.model();
    GameBoard& board = f.board();
    // The lambdas put the calls off until the loop below runs them inside its try block. In the
    // last case the message gives the arguments the other way round: floodTile(0, 3) is reported
    // as cell (3, 0).
    const std::vector<Case> cases = {
        {[&] { model.executeRegularSwap(0, 0, -1, 0); },
         "executeRegularSwap: (-1, 0) lies off the board of 3 × 3 cells"},
        {[&] { model.executeRegularSwap(2, 2, 3, 2); }, "(3, 2) lies off the board"},
        {[&] { model.executeRegularSwap(0, 1, 1, 1); }, "(1, 1) is hollow"},
        {[&] { model.executeRegularSwap(1, 2, 0, 2); }, "(1, 2) holds no piece"},
        {[&] { model.executeRegularSwap(0, 0, 2, 0); }, "(0, 0) and (2, 0) are not side by side"},
        {[&] { model.executeRegularSwap(0, 1, 1, 0); }, "(0, 1) and (1, 0) are not side by side"},
        {[&] { model.executeRegularSwap(0, 0, 0, 0); }, "(0, 0) and (0, 0) are not side by side"},
        {[&] { model.executeBroom(0, 5, "broomUp"); }, "executeBroom: (0, 5) lies off the board"},
        {[&] { model.bubbleTile(-2, 1); }, "bubbleTile: (-2, 1) lies off the board"},
        {[&] { board.floodTile(0, 3); }, "floodTile: (3, 0) lies off the board"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Reached if the call returns without throwing. ADD_FAILURE does not leave the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "done: " << c.refusal;
        } catch (const ModelInputError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(c.refusal));
        }
    }
    EXPECT_EQ(f.render(), before);
    EXPECT_EQ(f.controller.moves.moves, 0);
    // Refused calls must not leave a cell held: both swaps start from cells that were named in
    // refused calls, and they are still allowed.
    EXPECT_TRUE(board.canSwap(0, 0, 1, 0));
    EXPECT_TRUE(board.canSwap(2, 2, 2, 1));
}

TEST_F(ModelManagerTest, ACascadeCountsOneMoveAndRaisesTheComboOnce) {
    f.build(".r .r .g\n"
            ".g .g .r\n"
            ".c .y .v");
    // The swap trades the green piece of the top row for the red one below it, which makes rows 0
    // and 1 runs of three at the same time.
    const ModelCommandList commands = f.model().executeRegularSwap(2, 0, 2, 1);
    EXPECT_EQ(count<StandardMatchCommand>(commands), 6u); // two runs, two steps
    EXPECT_EQ(f.controller.moves.moves, 1);
    // The level starts at 1 and goes up once for the whole move, not once for each of its two
    // steps.
    EXPECT_EQ(f.model().scoreManager().comboLevel(), 2);
    // Both steps scored at combo level 1; the second continues the chain started by the first.
    EXPECT_EQ(nth<ScoreCommand>(commands, 0)->pieceScore(), 75);
    // 25 x 3 pieces = 75 for the first step; chain 2 doubles the same sum to 150 for the second.
    EXPECT_EQ(nth<ScoreCommand>(commands, 1)->pieceScore(), 150);
    // The two rows stay empty because the swap does not drop or refill pieces; falling is asked
    // for separately with makePiecesFall.
    EXPECT_EQ(f.render(), ".- .- .-\n"
                          ".- .- .-\n"
                          ".c .y .v\n");

    // The idle pass after it scores at the raised combo level.
    ModelCommandList idle;
    f.model().makePiecesFall(idle);
    EXPECT_GT(idle.size(), 0u);
}

TEST_F(ModelManagerTest, AForcedMatchOfNoPieceStillRunsTheMatchSteps) {
    f.build(".r .r .r\n"
            ".g .b .y");
    const ForcedMatchResult result = f.model().forcePieceMatch(nullptr);
    // With no piece given there is nothing that could succeed, yet the red run on the board is
    // matched, and the records and the combo level show it.
    EXPECT_FALSE(result.pieceMatchSuccessful());
    EXPECT_EQ(count<StandardMatchCommand>(result.modelCommands()), 3u);
    EXPECT_EQ(f.model().scoreManager().comboLevel(), 2);
}

TEST_F(ModelManagerTest, RemovedPiecesStayReadableUntilTheNextOperation) {
    f.build(".r .r .r\n"
            ".g .b .y");
    // The pointer is kept across the removal on purpose. It can be read until the next operation
    // on the model, so code that needs the piece for longer has to keep its data.
    BoardPiece* gone = f.piece(0, 0);
    ModelCommandList commands;
    f.model().processBoard(commands);
    EXPECT_EQ(f.board().pieceDictionary(gone->id()), nullptr);
    EXPECT_EQ(gone->currentTile(), f.tile(0, 0)); // still readable: scores and records read it
    EXPECT_EQ(nth<StandardMatchCommand>(commands)->matchPiece().id(), gone->id());
}

TEST(ScoreManager, ChainAndStars) {
    // With time standing still between calls to advance, each gap is exact and does not depend on
    // the speed of the machine.
    platform::ScopedManualClock clock(0);
    // The list holds the star scores, and 500 is the maximum that mastery is measured against: a
    // score of 1000 gives 1000 / 500 = 2.0.
    ScoreManager score({1000, 2000, 3000}, 500);
    BoardPiece piece(1);
    ModelCommandList commands;
    score.informPlayerMove();
    clock->advance(3000);
    struct Step {
        int64_t gapMs;
        int32_t chain;
    };
    // The first match comes 3.4 s after the start (the reference lies 0.1 s after it): a new chain.
    for (const Step& s : {Step{500, 1}, Step{500, 2}, Step{500, 3}, Step{500, 4}, Step{500, 5}, Step{500, 6},
                          Step{2000, 7}, Step{2500, 1}, Step{61500, 2}}) {
        // A gap of 2000 ms still continues the chain, from 6 to 7, while 2500 ms starts it over at
        // 1.
        clock->advance(s.gapMs);
        score.onMatch(3);
        EXPECT_EQ(score.chainCounter(), s.chain) << s.gapMs;
    }
    ScoreManager capped({}, 100);
    capped.informPlayerMove();
    for (int i = 0; i < 7; ++i) capped.onMatch(3); // within the start's chain: 8
    // 25 x 1 x 1 x 6 = 150; with the full chain of 8 it would be 200.
    capped.incrementScore(piece, 25, 1, commands);
    EXPECT_EQ(nth<ScoreCommand>(commands)->pieceScore(), 150); // the multiplier stops at 6
    // Emptied so that index 0 below finds a record of the other manager, not the one just checked.
    commands.clear();
    // Chain 2: 25 x 20 x 1 x 2 = 1000, exactly the first star score, which does not count.
    score.incrementScore(piece, 25, 20, commands);
    const auto* first = nth<ScoreCommand>(commands);
    EXPECT_EQ(first->pieceScore(), 1000);
    EXPECT_EQ(first->starsAchieved(), 0);
    EXPECT_DOUBLE_EQ(first->mastery(), 2.0); // above 1 once the maximum is passed
    // The last argument leaves out the chain multiplier: 25 rather than 50 at chain 2. The total
    // becomes 1025, which is above 1000 and earns the first star.
    score.incrementScore(piece, 25, 1, commands, true);
    EXPECT_EQ(nth<ScoreCommand>(commands, 1)->pieceScore(), 25);
    EXPECT_EQ(nth<ScoreCommand>(commands, 1)->starsAchieved(), 1);
    score.informComboRaised();
    score.incrementScore(piece, 25, 3, commands);
    // At combo level 2 and chain 2 this is 25 x 3 x 2 x 2 = 300. It goes to the combo score, so
    // the base score stays at 1000 + 25 = 1025.
    EXPECT_EQ(score.comboScore(), 300);
    EXPECT_EQ(score.baseScore(), 1025);
}

} // namespace
} // namespace zarrow::testing

namespace zarrow::testing {
namespace {

TEST(ModelGameMode, TheMagicModeWinsOnlyWithThePrizeFreedAndTheFirstStar) {
    BoardFixture f;
    f.build(".r .g\n"
            "#- .-");
    f.controller.moves.left = 4;
    ModelGameMode& mode = f.model().gameMode();
    mode.setModeGoal(2);
    // Each call to endGame gets a list of its own, so that a lookup cannot find the outcome of an
    // earlier call.
    ModelCommandList lost;
    mode.endGame("Moves", lost);
    // The end bonus (15000, 10 per open cell, 500 per move left) is counted, yet without the prize it is a loss,
    // and the bonus is taken back; the target is the goal's star score.
    const auto* lose = nth<LoseCommand>(lost);
    ASSERT_NE(lose, nullptr);
    EXPECT_FALSE(lose->magicObjectFeed());
    EXPECT_EQ(lose->targetScore(), 2000);
    EXPECT_EQ(f.model().scoreManager().bonusScore(), 0);

    // A freed prize is not enough by itself: the score has to be above the first star, so 1000
    // still loses and 1001 wins.
    mode.setMagicObjectFreed(true);
    f.model().scoreManager().addScore(1000);
    ModelCommandList won;
    mode.endGame("Moves", won); // the bonus is added once only: 1000 is not above the first star
    ASSERT_NE(nth<LoseCommand>(won), nullptr);
    f.model().scoreManager().addScore(1);
    ModelCommandList winning;
    mode.endGame("Moves", winning);
    const auto* win = nth<WinCommand>(winning);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->left(), 4);
    EXPECT_EQ(win->cleared(), 75);
    EXPECT_EQ(win->condition(), "Moves");
}

} // namespace
} // namespace zarrow::testing
