// A shipped level started from the map mode, loaded and shown with the game's own loading and level view.
#include "support/AppFixture.h"
#include "support/TutorialsSeen.h"

#include "OffscreenRun.h"
#include "ZarrowLevel.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/View/GameView.h"
#include "progress/Progress.h"

#include <gtest/gtest.h>

namespace zarrow::test {
namespace {

// Takes level 7 from the map through loading to active play in one test, asking the Zarrow
// singleton for state between frames. The two static predicates are the conditions the run waits
// on, and the level's controller may be read only after levelAlive has held.
class LevelScreenTest : public AppFixture {
protected:
    static bool onMap() {
        Zarrow& z = Zarrow::i();
        return z.displayState() == Zarrow::DISPLAYING_MAP && z.uiFacade() && !z.isLoadingScreen();
    }
    static bool levelAlive() {
        ZarrowLevel* level = Zarrow::i().zarrowLevel();
        return level && level->alive();
    }
};

TEST_F(LevelScreenTest, LevelSevenOpensFromTheMapAndStartsPlayOnceItsPiecesAreIn) {
    OffscreenRun run;
    ASSERT_TRUE(run.runUntil(onMap, 10));
    bool progress = false;
    // The reset reports through a callback, so the flag is awaited before the tutorials are marked
    // as shown and the level is started.
    Zarrow::i().resetProgressFile([&] { progress = true; });
    ASSERT_TRUE(run.runUntil([&] { return progress; }, 5));
    markShippedTutorialsShown(buildDirectory());
    Zarrow::i().playLevel(7);
    ASSERT_TRUE(run.runUntil(levelAlive, 10));
    ControllerManager* controller = Zarrow::i().zarrowLevel()->controller();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->controllerActive()) << "play starts after the pieces, the HUD, the level map and ready-go";
    // The pointer taken above is polled again here, so the same level has to stay loaded until
    // play switches on.
    ASSERT_TRUE(run.runUntil([&] { return controller->controllerActive(); }, 12));
}

} // namespace
} // namespace zarrow::test
