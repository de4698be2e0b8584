#include "gameplay/support/RunnerFixture.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

class InitializationTest : public ::testing::Test, public RunnerFixture {};

// The level-start calls the view hears, by mode: present ones in order (the camera before the pieces, whose colours
// give a move in its window), absent ones never.
TEST_F(InitializationTest, TheViewHearsOfWhatTheLevelHolds) {
    struct Case {
        const char* name;
        std::string source;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        {"magic", SampleLevels::magic(),
         {"informBackground 1", "informBoardFrame 90", "camera.init 10 9 1", "setPieces", "informStarScores 3 2500",
          "informPriceLocation 4,6", "setLoseCondition Moves", "unlockBoosters"},
         {"informPotionLocation", "informTreasureChestLocation", "informPipeLocation", "score.enable",
          "potions.enable"}},
        {"elixir", SampleLevels::elixir(),
         {"informPotionLocation 1 5,2", "informPotionLocation 2 2,7", "potions.enable 2"},
         {"informPriceLocation", "score.enable"}},
        {"score", SampleLevels::score(), {"score.enable 1"}, {"potions.enable", "informPriceLocation"}},
        {"pets", SampleLevels::pets(), {"pets.enable 1"}, {"score.enable", "potions.enable"}},
        {"time", SampleLevels::magicTime(), {"setLoseCondition Time"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.source);
        int last = -1;
        for (const std::string& call : c.present) {
            const int at = index(call);
            EXPECT_GT(at, last) << call;
            last = at;
        }
        for (const std::string& call : c.absent) EXPECT_EQ(index(call), -1) << call;
        EXPECT_FALSE(controller().pipesController().initialized());
        EXPECT_NE(controller().loseCondition(), nullptr);
        runner.reset();
    }
}

TEST_F(InitializationTest, PipesAreDrawnBeforeThePuzzleStartsAndTheCameraTakesRowsFirst) {
    // Code 11 is no pipe the file's table knows: it is neither drawn nor a node.
    start(RunnerFixture::scoreLevel(5, 4) + R"(tiles
. . . .
e e e e
e e e e
e e e e
e e e e
waypoint 0 32 32
pipe source0 0 0
pipe straight90 1 0
pipe 11 2 0
)");
    EXPECT_GE(index("camera.init 5 4 1"), 0);
    EXPECT_EQ(calls("informPipeLocation").size(), 2u);
    EXPECT_TRUE(controller().pipesController().initialized());
    // After init the four booster stocks went to the HUD.
    EXPECT_EQ(calls("boosterStock").size(), 4u);
}

TEST_F(InitializationTest, AChestOpenedInAnEarlierPlayIsDrawnOpen) {
    facade->openedChests = {2};
    start(RunnerFixture::scoreLevel(6, 6) + R"(tiles
e e e e e e
e e e e e e
e e e e e e
e e e e e e
e e e e e e
e e e e e e
waypoint 0 32 32
chests
chest 1 8 8 2
chest 2 24 8 2
)");
    EXPECT_EQ(calls("informTreasureChestLocation"),
              (std::vector<std::string>{"informTreasureChestLocation false 1 1,1",
                                        "informTreasureChestLocation true 2 3,1"}));
}

} // namespace
} // namespace zarrow::testing
