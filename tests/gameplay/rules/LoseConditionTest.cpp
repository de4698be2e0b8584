/*
 * Checks the move and time limits by updating them directly against a controller and a view that
 * record what they are told. informMove or elapsed seconds use up the limit, and update shows what
 * is left; once nothing remains, it sets an empty input mask and asks the controller to finish.
 * The conditions are built from a warning threshold and a limit, in that order.
 */
#include "gameplay/support/BoardFixture.h"

#include "gameplay/core/Model/Commands/ExtendLoseConditionCommand.h"
#include "gameplay/core/Model/LoseConditions/LoseConditionFactory.h"
#include "gameplay/core/Model/LoseConditions/MovesLoseCondition.h"
#include "gameplay/core/Model/LoseConditions/TimeLoseCondition.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

class LoseConditionTest : public BoardFixture, public ::testing::Test {
protected:
    // One controller step; true when it asked for the end.
    bool update(LoseCondition& c, double seconds = 0) {
        ModelCommandList commands;
        // Finish calls add up over a test, so the count before the update is needed to tell
        // whether this one asked.
        const int before = controller.finishCalls;
        c.update(seconds, commands);
        // The end is requested through the controller and not through a command.
        EXPECT_TRUE(commands.empty());
        return controller.finishCalls > before;
    }
};

TEST_F(LoseConditionTest, MovesRunOutAfterTheLimit) {
    MovesLoseCondition moves(5, 20);
    // Using up moves does not end anything by itself; the end is noticed in the next update.
    for (int i = 0; i < 19; ++i) moves.informMove();
    EXPECT_FALSE(update(moves));
    EXPECT_FALSE(controller.inputMask);
    moves.informMove();
    EXPECT_TRUE(update(moves));
    // The pair holds the moves left and whether the warning is on.
    EXPECT_EQ(view.movesShown.back(), std::make_pair(0, true));
    // A mask that is set but empty differs from no mask at all, which is what the check above
    // found while a move remained.
    ASSERT_TRUE(controller.inputMask);
    EXPECT_TRUE(controller.inputMask->empty());
    EXPECT_EQ(moves.getCount(), 20);
    EXPECT_EQ(moves.getLeft(), 0);
}

TEST_F(LoseConditionTest, TheExtraMovesBoosterIsHighlightedWithOneToThreeLeft) {
    MovesLoseCondition moves(5, 6);
    std::vector<bool> highlighted;
    for (int left = 6; left >= 0; --left) {
        // The highlight appears from 3 down to 1, independent of the warning threshold of 5 used
        // here.
        const size_t before = view.highlights.size();
        update(moves);
        highlighted.push_back(view.highlights.size() > before);
        // Each count is checked before its move is made, and at 0 no further move is reported.
        if (left) moves.informMove();
    }
    // Left 6, 5, 4, 3, 2, 1, 0.
    EXPECT_EQ(highlighted, (std::vector<bool>{false, false, false, true, true, true, false}));
    EXPECT_EQ(view.highlights.front(), 1.0);
    // The warning at exactly the threshold.
    EXPECT_EQ(view.movesShown.at(0), std::make_pair(6, false));
    EXPECT_EQ(view.movesShown.at(1), std::make_pair(5, true));
}

TEST_F(LoseConditionTest, TimeFinishesOneUpdateAfterReachingZero) {
    TimeLoseCondition time(10, 1);
    EXPECT_FALSE(update(time, 0.6));
    EXPECT_EQ(view.timer.back(), 1);
    // 0.6 s is taken from the 0.4 s left, and the time stops at 0 instead of going to -0.2.
    EXPECT_FALSE(update(time, 0.6)); // 0.4 s left
    EXPECT_EQ(view.timer.back(), 0);
    EXPECT_EQ(time.timeLeft(), 0);
    EXPECT_TRUE(update(time, 0.1));
    EXPECT_EQ(time.timeLeft(), 0);
    ASSERT_TRUE(controller.inputMask);
    EXPECT_TRUE(controller.inputMask->empty());

    TimeLoseCondition partial(0, 20);
    update(partial, 7.3);
    // 20 - 7.3 leaves 12.7 s, of which only the whole seconds are reported. A move does not affect
    // this condition.
    EXPECT_EQ(partial.getLeft(), 12);
    partial.informMove();
    EXPECT_EQ(partial.getCount(), 0);
}

TEST_F(LoseConditionTest, APausedConditionShowsButNeverEnds) {
    // With limits of 0 both are used up from the start, so only the pause holds back the end.
    MovesLoseCondition moves(0, 0);
    TimeLoseCondition time(0, 0);
    moves.pause();
    time.pause();
    EXPECT_FALSE(update(moves));
    EXPECT_FALSE(update(time, 1));
    EXPECT_EQ(view.movesShown.size(), 1u);
    EXPECT_EQ(view.timer.size(), 1u);
    moves.resume();
    // The end held back by the pause comes with the first update after resuming.
    EXPECT_TRUE(update(moves));
}

TEST_F(LoseConditionTest, ExtensionsAddToWhatIsLeft) {
    TimeLoseCondition time(10, 60);
    update(time, 60);
    // With false no record is returned. The 30 s raise the warning from 10 to 40 and the limit
    // from 60 to 90.
    EXPECT_EQ(time.extendCondition(30, false), nullptr);
    EXPECT_EQ((std::vector<int32_t>{time.getWarning(), time.getLimit(), time.getLeft()}),
              (std::vector<int32_t>{40, 90, 30}));

    MovesLoseCondition moves(5, 20);
    for (int i = 0; i < 20; ++i) moves.informMove();
    // With true a record is returned. Here the warning and limit keep their 5 and 20, and the ten
    // moves show up only in what is left.
    auto record = moves.extendCondition(10, true);
    ASSERT_NE(record, nullptr);
    const auto* extend = record->as<ExtendLoseConditionCommand>();
    ASSERT_NE(extend, nullptr);
    EXPECT_EQ(extend->name(), "extendLoseCondition");
    EXPECT_EQ(extend->type(), "Moves");
    EXPECT_EQ(extend->amount(), 10);
    EXPECT_EQ((std::vector<int32_t>{moves.getWarning(), moves.getLimit(), moves.getLeft()}),
              (std::vector<int32_t>{5, 20, 10}));
}

TEST_F(LoseConditionTest, TheFactoryKnowsTheTwoNamesExactly) {
    auto moves = LoseConditionFactory::getCondition("Moves", 3, 25);
    EXPECT_EQ(moves->name(), "Moves");
    EXPECT_EQ(moves->getLimit(), 25);
    EXPECT_EQ(moves->getWarning(), 3);
    // The same 500 per remaining move that the end bonus in GameModeTest counts with.
    EXPECT_EQ(moves->bonusPoints(), 500);
    auto time = LoseConditionFactory::getCondition("Time", 10, 90);
    EXPECT_EQ(time->name(), "Time");
    EXPECT_EQ(time->bonusPoints(), 100);
    try {
        // Names are matched with their case, and an unknown one throws instead of falling back to
        // a default.
        LoseConditionFactory::getCondition("moves", 0, 0);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unsupported lose condition: moves");
    }
}

} // namespace
} // namespace zarrow::testing
