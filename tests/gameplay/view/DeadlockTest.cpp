// Shipped levels played at random with the game's own level view: every wave of animations must end, so each level
// ends and its board comes to rest within a cap.
#include "gameplay/support/RunnerFixture.h"
#include "gameplay/support/ViewFixture.h"

#include "gameplay/core/View/Board/BombCreatedEvent.h"
#include "gameplay/core/View/Board/EventHub.h"
#include "gameplay/core/View/Board/Flow/Flow.h"
#include "gameplay/core/View/Board/Flow/FlowView.h"
#include "gameplay/core/Model/ModelGameMode.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/View/Board/PiecesManager.h"
#include "level/ShippedArt.h"

#include <gtest/gtest.h>

#include <set>

namespace zarrow::testing {
namespace {

std::vector<uint8_t> shippedLevel(int32_t n) {
    char name[32];
    std::snprintf(name, sizeof name, "level%02d.bel", n);
    const std::string bytes =
        ShippedArt::readFile(shippedContentDirectory() / "progress" / "Books" / "Vellumar" / "levels" / name);
    return {bytes.begin(), bytes.end()};
}

class DeadlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture = std::make_unique<RunnerFixture>();
        ShippedArt::registerGameplayAtlases(shippedContentDirectory(), false);
    }
    void TearDown() override {
        fixture.reset();
        ShippedArt::disposeGameplayAtlases();
        platform::ResetRegistry::resetAll();
    }
    std::unique_ptr<RunnerFixture> fixture;
};

TEST_F(DeadlockTest, ShippedLevelsOfEveryModeAndObstacleEndAndComeToRest) {
    // Magic, bubbles, cages, score, time, chests, pets, granite, caged bubbles, potions, brooms, metal, wand stars,
    // pipes, granite-caged bubbles, every obstacle, everything at once.
    const int32_t levels[] = {1, 4, 6, 7, 9, 11, 19, 21, 23, 25, 29, 37, 39, 41, 43, 55, 73};
    std::set<std::string> bombs;
    for (int32_t level : levels) {
        for (uint32_t seed : {1u, 2u}) {
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            LevelRunner::Options options;
            options.realView = true;
            options.contentDir = shippedContentDirectory().string();
            options.runtimeSeed = seed;
            options.modelRandomStart = seed * 7;
            options.maxFrames = 60 * 60 * 30;
            fixture->runner = std::make_unique<LevelRunner>(shippedLevel(level), options);
            LevelRunner& runner = *fixture->runner;
            runner.start();
            runner.gameView()->eventHub()->addSingleCallEventListener(
                BombCreatedEvent::BOMB_CREATED_EVENT, [&](const ViewEvent& e) {
                    bombs.insert(static_cast<const BombCreatedEvent&>(e).bombType());
                    return false;
                });
            const LevelRunner::Player player = LevelRunner::randomPlayer(seed);
            LevelRunner::Result result;
            ASSERT_NO_THROW(result = runner.run(player));
            std::printf("level %02d seed %u: %s in %d frames, %d moves\n", level, seed, result.won ? "won" : "lost",
                        result.frames, result.movesUsed);
            // Magic and potions levels run the game's flow, drawn on the board; a won level flooded its goal.
            const std::string& mode = runner.model().gameMode().mode();
            if (mode != "score" && mode != "pets") {
                ASSERT_NE(runner.viewFlow()->grid(), nullptr);
                EXPECT_NE(runner.viewFlow()->view()->numChildren(), 0);
            }
            // After the end the last waves play out: no piece animates, the queue is empty.
            GameView& view = *runner.gameView();
            const int32_t ended = runner.frame();
            ASSERT_NO_THROW(runner.stepUntil([&] {
                return view.noPieceAnimated() && view.batchManager().batches().empty() &&
                       runner.frame() - ended > 1;
            }));
            EXPECT_LT(runner.frame() - ended, 60 * 20);
            fixture->runner.reset();
        }
    }
    EXPECT_EQ(bombs, (std::set<std::string>{"bomb", "lineBomb", "tBomb"}));
}

} // namespace
} // namespace zarrow::testing
