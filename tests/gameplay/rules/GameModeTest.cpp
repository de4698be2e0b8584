/*
 * Ends a level in the magic, elixir, score and pets modes and checks the win or lose record and
 * the final total. Every test loads the same board with star thresholds of 30000, 40000 and 50000,
 * so the cases differ only in mode, goal, prize and score. endGame adds a bonus before the total
 * is judged, so scoreBeforeBonus works back from the total a test wants and has to be called after
 * the mode is loaded and its moves are settled.
 */
#include "gameplay/support/LevelFixture.h"

#include "gameplay/core/Model/Commands/LoseCommand.h"
#include "gameplay/core/Model/Commands/PotionsModeLevelCompletedCommand.h"
#include "gameplay/core/Model/Commands/ScoreModeLevelCompletedCommand.h"
#include "gameplay/core/Model/Commands/WinCommand.h"
#include "gameplay/core/Model/GameModes/PetsModelGamemode.h"
#include "gameplay/core/Model/GameModes/PotionsModelGameMode.h"
#include "gameplay/core/Model/GameModes/ScoreModelGameMode.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {


class GameModeTest : public LevelFixture, public ::testing::Test {
protected:
    // The extra lines are placed between the mode and the waypoint, so each must end with its own
    // newline.
    void loadMode(const std::string& mode, const std::string& extra = "") {
        load("rows 3\ncolumns 3\nmastery 30000 40000 50000\ncolors red yellow cyan green\nloseCondition Moves\n"
             "loseLimit 20\nmaxScore 60000\nmode " + mode + "\n" + extra +
             "waypoint 0 0 0\ntiles\ng g g\ng g g\ng g g\ngems\nr y c\ny c r\nc r y\n");
    }
    // The end bonus the board and the moves left will give.
    int32_t bonus() { return 15000 + model().clearedBonus() + condition().getLeft() * 500; }
    // Scores so that the total at the end, once the bonus is added, is that.
    void scoreBeforeBonus(int32_t total) { model().scoreManager().addScore(total - bonus()); }
};

TEST_F(GameModeTest, MagicModeNeedsThePrizeAndMoreThanTheFirstStar) {
    loadMode("magic");
    model().gameMode().setMagicObjectFreed(true);
    // Exactly the first star is still a loss in magic mode, although the prize was freed; one
    // point more wins below.
    scoreBeforeBonus(30000);
    // Read before endGame, because it depends on the moves and the board as they are now.
    const int32_t endBonus = bonus();
    ModelCommandList result = endGame();
    const auto* lose = nth<LoseCommand>(result);
    ASSERT_NE(lose, nullptr);
    EXPECT_TRUE(lose->magicObjectFeed());
    EXPECT_EQ(lose->targetScore(), 30000);
    EXPECT_EQ(model().scoreManager().totalScore(), 30000 - endBonus); // the bonus is taken back

    newModel();
    loadMode("magic");
    model().gameMode().setMagicObjectFreed(true);
    scoreBeforeBonus(30001);
    result = endGame();
    ASSERT_EQ(names(result), (std::vector<std::string>{"WinCommand"}));
    EXPECT_EQ(nth<WinCommand>(result)->left(), 20);
    EXPECT_EQ(nth<WinCommand>(result)->condition(), "Moves");
}

TEST_F(GameModeTest, MagicModeLoseTargetFollowsTheGoal) {
    // Goals 1 to 3 pick the threshold of that star. Goals outside that range, here 0 and 4, fall
    // back to the first, 30000.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{0, 30000}, {1, 30000}, {2, 40000}, {3, 50000}, {4, 30000}};
    for (auto [goal, target] : cases) {
        newModel();
        loadMode("magic");
        model().gameMode().setModeGoal(goal);
        // No prize has been freed, so each goal ends in a loss and its target can be read.
        const ModelCommandList result = endGame();
        ASSERT_NE(nth<LoseCommand>(result), nullptr);
        EXPECT_EQ(nth<LoseCommand>(result)->targetScore(), target) << "goal " << goal;
        EXPECT_FALSE(nth<LoseCommand>(result)->magicObjectFeed());
    }
}

TEST_F(GameModeTest, PotionsModeWinsAtExactlyTheFirstStar) {
    loadMode("elixir", "potion 4 0 0\npotion 4 8 8\npotion 6 0 8\n");
    auto& potions = dynamic_cast<PotionsModelGameMode&>(model().gameMode());
    // Takes every potion of this code in one call: both 4s fly and only the 6 remains.
    potions.consumePotion(4);
    EXPECT_EQ(view.potionsFlown, (std::vector<int32_t>{4, 4}));
    ASSERT_EQ(potions.potions().size(), 1u);
    // A code that is not on the list is ignored without an error.
    potions.consumePotion(9);
    EXPECT_EQ(potions.potions().size(), 1u);
    potions.consumePotion(6);
    scoreBeforeBonus(30000);
    const ModelCommandList result = endGame();
    ASSERT_EQ(names(result), (std::vector<std::string>{"PotionsLevelCompleted"}));
    // At exactly 30000 no star is earned, since a star needs more than its threshold, yet this
    // mode accepts the total as a win.
    EXPECT_EQ(model().scoreManager().starsObtained(), 0);
    EXPECT_THROW(potions.setMode("magic"), GameModeLockedError);
}

TEST_F(GameModeTest, ScoreModeNeedsItsStars) {
    loadMode("score", "modeGoal 2\n");
    // Enough for the first star but short of the 40000 that goal 2 asks for.
    scoreBeforeBonus(35000);
    ModelCommandList result = endGame();
    ASSERT_NE(nth<LoseCommand>(result), nullptr);
    // True although no prize was set: in this mode the loss comes from the score alone.
    EXPECT_TRUE(nth<LoseCommand>(result)->magicObjectFeed());
    EXPECT_EQ(nth<LoseCommand>(result)->targetScore(), 40000);
    EXPECT_EQ(model().scoreManager().totalScore(), 35000); // the bonus stays

    newModel();
    loadMode("score", "modeGoal 2\n");
    scoreBeforeBonus(40001);
    result = endGame();
    ASSERT_EQ(names(result), (std::vector<std::string>{"SMLevelCompleted"}));
    EXPECT_EQ(nth<ScoreModeLevelCompletedCommand>(result)->condition(), "Moves");
}

TEST_F(GameModeTest, PetsModeWinEndsThePetsWidgetOnTheFrameClock) {
    loadMode("pets", "modeGoal 3\n");
    controller.petsMode.rescued = true;
    scoreBeforeBonus(30001);
    const ModelCommandList result = endGame();
    ASSERT_EQ(names(result), (std::vector<std::string>{"WinCommand"}));
    std::vector<std::pair<std::string, int>> calls;
    // 400 frames of 0.016 s make 6.4 s, a little past the second expected call, so a missing call
    // ends the loop instead of hanging it.
    for (int frame = 1; frame <= 400 && calls.size() < 2; ++frame) {
        nextFrame();
        // Notes the frame in which the list of calls grew, which gives the time of each call.
        if (controller.petsMode.calls.size() > calls.size())
            calls.emplace_back(controller.petsMode.calls.back(), frame);
    }
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, "freeObject");
    // Frame 194 falls at 3.104 s; the tolerance allows for slightly more than one frame.
    EXPECT_NEAR(calls[0].second * 0.016, 3.1, 0.02);
    EXPECT_EQ(calls[1].first, "displayEndGame");
    EXPECT_NEAR(calls[1].second * 0.016, 6.0, 0.02);
    EXPECT_THROW(model().gameMode().setMode("magic"), GameModeLockedError);
}

} // namespace
} // namespace zarrow::testing
