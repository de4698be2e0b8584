/*
 * Plays complete levels from compiled level text and checks how they end, what the view was told
 * and when. Some tests build their own LevelRunner with Options and let run() play to the end; the
 * others call the fixture's start() and move the shared runner on with settle(), frames(),
 * stepUntil() or run(). Checks read the result, the live controller and model, or the recorded
 * view calls picked out by calls(). Timings are counted in frames at 60 to the second, and the
 * random players get fixed seeds.
 */
#include "gameplay/support/RunnerFixture.h"

#include "gameplay/core/Controller/Pets.h"
#include "gameplay/core/util/TileVO.h"
#include "platform/core/RuntimeRandom.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

class LevelRunnerTest : public ::testing::Test, public RunnerFixture {};

TEST_F(LevelRunnerTest, EachModeIsWonAndLostByPlay) {
    struct Case {
        const char* name;
        std::string source;
        bool won;
        bool goalReached;
        // Compared as a prefix of each recorded call. The trailing space in "displayLoseAnimation
        // " matters: without it the entry would also match "displayLoseAnimationFailedScore" and
        // the two kinds of loss could not be told apart.
        const char* ending;
    };
    // won and goalReached are separate answers. Only the missed score, with its target of
    // 1,000,000, expects goalReached to be true, and it is still a loss; the wins expect it to be
    // false.
    const std::vector<Case> cases = {
        {"magic", SampleLevels::magic(), true, false, "displayWinAnimation"},
        {"magic walled off", SampleLevels::magicRocks(2), false, false, "displayLoseAnimation "},
        {"magic on time", SampleLevels::magicTime(20), true, false, "displayWinAnimation"},
        {"magic walled off, on time", SampleLevels::magicRocks(2, "Time"), false, false, "displayLoseAnimation "},
        {"pets", SampleLevels::pets(), true, false, "displayWinAnimation"},
        {"pets out of moves", SampleLevels::pets(1), false, false, "displayLoseAnimation "},
        {"score", SampleLevels::score(), true, false, "score.displayWinAnimation"},
        {"score missed", SampleLevels::score(3, 1'000'000), false, true, "displayLoseAnimationFailedScore"},
        {"elixir", SampleLevels::elixir(), true, false, "potions.displayWinAnimation"},
        {"elixir behind rocks", SampleLevels::elixir(2, 50, false), false, false, "displayLoseAnimation "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelRunner::Options options;
        options.recordCalls = true;
        LevelRunner level(compile(c.source), options);
        const LevelRunner::Result result = level.run(LevelRunner::randomPlayer(11));
        EXPECT_EQ(result.won, c.won);
        EXPECT_EQ(result.goalReached, c.goalReached);
        // rfind with position 0 can match only at the start of the call, so this counts the calls
        // that begin with the ending. Exactly one is required, so an ending shown twice fails as
        // well as one not shown.
        EXPECT_EQ(std::count_if(result.calls.begin(), result.calls.end(),
                                [&](const std::string& call) { return call.rfind(c.ending, 0) == 0; }),
                  1);
        // Won or lost, this has to be the very last call the view receives.
        EXPECT_EQ(result.calls.back(), "disableSettings");
        EXPECT_GT(result.score, 0);
    }
}

TEST_F(LevelRunnerTest, APlayerThatNeverMovesHitsTheFrameCap) {
    LevelRunner::Options options;
    // 600 frames are ten seconds of play. The player below returns nullopt each time it is asked,
    // so nothing but the cap can stop the run, and it stops with an exception instead of a Result.
    options.maxFrames = 600;
    LevelRunner level(compile(SampleLevels::score()), options);
    EXPECT_THROW(level.run([](LevelRunner&) { return std::nullopt; }), LevelRunnerTimeout);
}

// An armed booster takes the next tap, even on a cell whose piece has just gone; a swipe then swaps nothing.
TEST_F(LevelRunnerTest, NoSwapIsOfferedWhileABoosterIsArmed) {
    start(SampleLevels::score());
    settle();
    // Shows that swaps exist before a booster is armed; otherwise the empty lists below would
    // prove nothing.
    ASSERT_FALSE(runner->legalSwaps().empty());
    GameBoard& board = model().board();
    board.removePiece(*board.tile(2, 2)->piece());
    PowerupInputProcessor& powerups = controller().userInputProcessor().powerupInputProcessor();
    for (const bool hammer : {true, false}) {
        SCOPED_TRACE(hammer ? "hammer" : "machine");
        hammer ? powerups.activateHammer() : powerups.activateMachine();
        EXPECT_TRUE(runner->legalSwaps().empty());
        // Disarms before the next pass, so that the machine is tested without the hammer still
        // armed. The check after the loop relies on it too: swaps must be offered again once no
        // booster is armed.
        powerups.deactivatePowerups();
    }
    EXPECT_FALSE(runner->legalSwaps().empty());
}

TEST_F(LevelRunnerTest, AWonLevelSetsTheCountersTheViewReports) {
    start(SampleLevels::magic(15));
    runner->run(LevelRunner::randomPlayer(5));
    ASSERT_TRUE(runner->result().won);
    AchivementsManager& counters = *model().achivementsManager();
    // Both counters are compared with the live controller and model after the run, so they must
    // hold the final values and not those from some earlier moment of the level.
    EXPECT_EQ(counters.getData(AchivementsManager::LEVEL_DATA_MOVESLEFT), controller().timeOrMovesLeft());
    EXPECT_EQ(counters.getData(AchivementsManager::LEVEL_DATA_TILESCLEARED), model().percentageCleared());
}

TEST_F(LevelRunnerTest, PetsSpawnAfterARandomisedCountOfNewPieces) {
    start(SampleLevels::score());
    Pets& pets = controller().pets();
    ASSERT_FALSE(pets.initialized());
    EXPECT_FALSE(pets.shouldSpawn());
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        platform::RuntimeRandom::i().seed(seed);
        Pets fresh(controller());
        fresh.init(5, 10);
        // Counts the calls up to and including the first that answers true: four refusals and then
        // a yes give n = 5. Twenty seeds sample the range, whose two ends, 5 and 10, are both
        // allowed.
        int32_t n = 1;
        while (!fresh.shouldSpawn()) ++n;
        EXPECT_GE(n, 5);
        EXPECT_LE(n, 10);
    }
    Pets every(controller());
    every.init(2, 0);
    // Two calls in a row answer true because asking does not use up the goal. Only petSpawned
    // counts towards it, and after two of those the answer turns false.
    EXPECT_TRUE(every.shouldSpawn());
    EXPECT_TRUE(every.shouldSpawn());
    // Nothing more once the goal has been spawned (pets placed by the level count).
    BoardPiece& a = *piece(2, 2);
    BoardPiece& b = *piece(3, 3);
    every.petSpawned(a);
    every.petSpawned(b);
    EXPECT_FALSE(every.shouldSpawn());
    // petSpawned also changes the piece it is given: from then on it takes no part in matches.
    EXPECT_FALSE(a.matches());
    EXPECT_FALSE(a.matchUnlocked());
}

TEST_F(LevelRunnerTest, PetsAtTheBottomAreRescuedOnePerPassAndTheLastEndsTheGame) {
    start(SampleLevels::pets(20, 50, {{3, 7}, {4, 7}}));
    Pets& pets = controller().pets();
    ASSERT_EQ(pets.pets().size(), 2u);
    // Stops on the first frame where the count is exactly 1. If one pass rescued both pets, the
    // count would jump from 0 to 2 and this wait would never be satisfied.
    runner->stepUntil([&] { return pets.rescued() == 1; });
    EXPECT_EQ(calls("removePet").size(), 1u);
    EXPECT_EQ(controller().gameState(), ControllerManager::GAME_ACTIVE);
    runner->stepUntil([&] { return pets.rescued() == 2; });
    EXPECT_EQ(controller().gameState(), ControllerManager::GAME_ENDING);
    // The widget hears of each rescue two seconds later, with the running count.
    EXPECT_TRUE(calls("pets.petRescued").empty());
    // 125 frames are about 2.08 seconds, just past the two-second delay counted from the second
    // rescue, so both reports are due by then.
    frames(125);
    EXPECT_EQ(calls("pets.petRescued"), (std::vector<std::string>{"pets.petRescued 1", "pets.petRescued 2"}));
    runner->run(LevelRunner::randomPlayer(1));
    EXPECT_TRUE(runner->result().won);
    // The pets widget is released at the end and keeps answering with its last position.
    runner->stepUntil([&] { return !calls("informPetLocation").empty(); });
    EXPECT_EQ(pets.widgetX(), 100);
}

// An 8 by 8 board whose only obstacle is the star in column 3, row 3, the cell that the
// "spawnBubble 3,3" check names.
const std::string STAR_LEVEL = RunnerFixture::scoreLevel(8, 8) + R"(tiles
g g g g g g g g
g g g g g g g g
g g g g g g g g
g g g g g g g g
g g g g g g g g
g g g g g g g g
g g g g g g g g
g g g g g g g g
obstacles
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . * . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
waypoint 0 32 32
)";

TEST_F(LevelRunnerTest, AWandStarSendsABubbleEveryThreeSecondsOfActivePlay) {
    start(STAR_LEVEL);
    ASSERT_EQ(controller().pavinaStars().timers().size(), 1u);
    controller().deactivateController();
    // Four seconds, longer than the star's interval. The clock must stand still while the
    // controller is deactivated, or a bubble would be sent here.
    frames(240);
    EXPECT_TRUE(calls("spawnBubble").empty());
    controller().activateController();
    // 175 frames are about 2.92 seconds, just short of the 180 that make three. Any time counted
    // during the pause would bring the bubble too early and fail the next check.
    frames(175);
    EXPECT_TRUE(calls("spawnBubble").empty());
    runner->stepUntil([&] { return !calls("spawnBubble").empty(); });
    EXPECT_EQ(calls("spawnBubble 3,3").size(), 1u);
    // The bubble lands and turns its rock into a bubble.
    runner->stepUntil([&] { return !calls("bubbleTile").empty(); });
    const std::string landed = calls("bubbleTile").front();
    EXPECT_NE(landed.find(" bubble true"), std::string::npos) << landed;
    // A matched star sends nothing more.
    controller().removeWandStarTimer(TileVO(0, 3, 3, "pavinaWandStar"));
    // About 6.7 seconds, enough for two more bubbles if the timer were still there.
    frames(400);
    EXPECT_EQ(calls("spawnBubble").size(), 1u);
}

// Row 0: source, straight pipe turned across the flow, source; the magic starts under the first source.
const std::string PIPE_LEVEL = RunnerFixture::scoreLevel(5, 4) + R"(tiles
. . . .
e e e e
e e e e
e e e e
e e e e
waypoint 0 32 32
flow 0 8
pipe source0 0 0
pipe straight90 1 0
pipe source0 2 0
)";

TEST_F(LevelRunnerTest, TheMagicFillsAPipeTurnedIntoPlaceAndStartsAgainAtTheSecondSource) {
    start(PIPE_LEVEL);
    PipesController& pipes = controller().pipesController();
    ASSERT_TRUE(pipes.initialized());
    // isFlooded takes the row first and then the column, the reverse of the pipe lines in the
    // level text: "pipe source0 2 0" is asked for as (0, 2).
    runner->stepUntil([&] { return pipes.isFlooded(0, 0); });
    // A tap while the controller is held does not turn the pipe or spend a move.
    const int32_t moves = controller().timeOrMovesLeft();
    controller().deactivateController();
    // Pipes are numbered from 0 in the order of the level text, so 1 is the turned straight pipe
    // between the two sources.
    pipes.pressed(1);
    EXPECT_EQ(controller().timeOrMovesLeft(), moves);
    controller().activateController();
    pipes.pressed(1);
    EXPECT_EQ(controller().timeOrMovesLeft(), moves - 1);
    runner->stepUntil([&] { return !calls("animateFinalScore").empty(); });
    EXPECT_EQ(calls("scorePipe"), (std::vector<std::string>{"scorePipe 0 100", "scorePipe 1 100", "scorePipe 2 100"}));
    // Nothing may come between the two calls: the pipes are disabled directly before the final
    // score is animated.
    EXPECT_EQ(index("disablePipes"), index("animateFinalScore") - 1);
    runner->stepUntil([&] { return runner->flow().flooded(0, 2); });
    EXPECT_TRUE(pipes.isFlooded(0, 2));
}

} // namespace
} // namespace zarrow::testing
