/*
 * Feeds seconds by hand to PavinaStarTimers on small text boards and checks when, and at which
 * rock, each star sends a bubble. init() takes the star cells, update() ages their timers, and a
 * timer that reaches three seconds hands a SpawnBubbleCommand to the fake controller, whose
 * processed list bubbles() turns into plain coordinates. The fixture's window decides which stars
 * age at all, and pause(), resume() and remove() are checked through the same list.
 */
#include "gameplay/core/Controller/PavinaStarTimers.h"
#include "gameplay/core/Model/Commands/SpawnBubbleCommand.h"
#include "gameplay/core/util/TileVO.h"
#include "platform/core/RuntimeRandom.h"
#include "gameplay/support/BoardFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace zarrow::testing {
namespace {

// The bubbles handed to the controller, as (from column, from row, to column, to row).
std::vector<std::array<int32_t, 4>> bubbles(const FakeController& controller) {
    std::vector<std::array<int32_t, 4>> out;
    for (const auto& command : controller.processed) {
        // The cast to a reference throws std::bad_cast for any other command type, so a wrong
        // command fails the test instead of being read as a bubble.
        const auto& bubble = dynamic_cast<const SpawnBubbleCommand&>(*command);
        out.push_back({bubble.fromX(), bubble.fromY(), bubble.toX(), bubble.toY()});
    }
    return out;
}

class PavinaStarTimersTest : public ::testing::Test {
protected:
    // The fixed seed makes the random choice of targets the same on every run.
    void SetUp() override { platform::RuntimeRandom::i().seed(7); }
    // Must be declared before timers, which is constructed from its controller.
    BoardFixture f;
    PavinaStarTimers timers{f.controller};
};

TEST_F(PavinaStarTimersTest, AnAttemptRestartsTheClockFromZeroAndSendsOneBubbleFromTheStar) {
    f.build(". . .\n"
            ". * .\n"
            ". . #\n");
    timers.init({{1, 1}});
    timers.update(0);
    timers.update(2.98);
    EXPECT_TRUE(f.controller.processed.empty());
    timers.update(0.04);
    // 2.98 + 0.04 is 3.02 seconds, yet the clock reads 0 and not 0.02: the excess is dropped. The
    // board has a single rock, so the target can only be (2, 2).
    EXPECT_EQ(timers.timers()[0].elapsed(), 0);
    EXPECT_EQ(bubbles(f.controller), (std::vector<std::array<int32_t, 4>>{{1, 1, 2, 2}}));
    EXPECT_EQ(timers.timers()[0].lastTarget(), (GridPoint{2, 2}));
}

TEST_F(PavinaStarTimersTest, ABubbleNeverSharesARowOrAColumnWithTheStarsPreviousOne) {
    // Rock on the star's row only: after the first bubble every target shares its row.
    f.build("* # # #\n"
            ". . . .\n");
    timers.init({{0, 0}});
    timers.update(3);
    ASSERT_EQ(f.controller.processed.size(), 1u);
    // Every attempt now finds only rock on the row of the previous target, so none is sent. A
    // failed attempt still restarts the clock, as the zero below shows.
    for (int i = 0; i < 5; ++i) timers.update(3);
    EXPECT_EQ(f.controller.processed.size(), 1u);
    EXPECT_EQ(timers.timers()[0].elapsed(), 0);

    // With rock on other rows and columns too, consecutive targets differ in both.
    f.controller.processed.clear();
    f.build("* # # #\n"
            "# # # #\n"
            "# # # #\n");
    PavinaStarTimers spread(f.controller);
    spread.init({{0, 0}});
    for (int i = 0; i < 20; ++i) spread.update(3);
    const auto sent = bubbles(f.controller);
    // At least two bubbles are needed, or the loop below would compare nothing. Entries 2 and 3
    // are the target's column and row.
    ASSERT_GE(sent.size(), 2u);
    for (size_t i = 1; i < sent.size(); ++i) {
        EXPECT_NE(sent[i][2], sent[i - 1][2]);
        EXPECT_NE(sent[i][3], sent[i - 1][3]);
    }
}

TEST_F(PavinaStarTimersTest, AStarOutsideTheWindowIsFrozenAndTheWindowEdgesCount) {
    f.build(". . . #\n"
            ". . . .\n"
            ". . . *\n");
    timers.init({{3, 2}});
    timers.update(2);
    f.window.window = Bounds(0, 0, 2, 2);
    // The star is in column 3 and the window ends at column 2, so these ten seconds are not
    // counted and the clock keeps the 2 it had.
    timers.update(10);
    EXPECT_EQ(timers.timers()[0].elapsed(), 2);
    EXPECT_TRUE(f.controller.processed.empty());
    EXPECT_EQ(timers.bounds().maxX(), 2);

    // The star on the window's maximum column and row is inside.
    f.window.window = Bounds(1, 1, 3, 2);
    // The kept 2 seconds plus this one make exactly 3, which is already enough to fire.
    timers.update(1);
    EXPECT_EQ(f.controller.processed.size(), 1u);
}

TEST_F(PavinaStarTimersTest, WithoutStarsAnUpdateOnlyReadsTheWindow) {
    f.build("# #\n");
    timers.init({});
    timers.update(5);
    EXPECT_EQ(f.window.calls, 1);
    EXPECT_TRUE(f.controller.processed.empty());
}

TEST_F(PavinaStarTimersTest, RemoveTakesTheFirstTimerOfTheCellAndPauseStopsTheRest) {
    f.build("* . *\n"
            "# # #\n");
    timers.init({{0, 0}, {2, 0}, {0, 0}});
    // No timer belongs to this cell, so nothing is removed.
    timers.remove(TileVO(0, 1, 1, "ground"));
    EXPECT_EQ(timers.timers().size(), 3u);
    timers.remove(TileVO(0, 0, 0, "pavinaWandStar"));
    ASSERT_EQ(timers.timers().size(), 2u);
    // Cell (0, 0) was given twice. Only the first of the two timers goes, and the others keep
    // their order.
    EXPECT_EQ(timers.timers()[0].tile(), (GridPoint{2, 0}));
    EXPECT_EQ(timers.timers()[1].tile(), (GridPoint{0, 0}));

    timers.pause();
    timers.update(3);
    // A paused update returns before it even asks for the window.
    EXPECT_EQ(f.window.calls, 0);
    timers.resume();
    timers.update(3);
    EXPECT_EQ(f.controller.processed.size(), 2u);
}

} // namespace
} // namespace zarrow::testing
