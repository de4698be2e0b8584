// The level screen of a shipped level played from the map: the start sequence, the HUD, the booster bar, the
// popups and the level map, driven by the game's own frames.
#include "support/AppFixture.h"

#include "OffscreenRun.h"
#include "ZarrowLevel.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/InitializationManager.h"
#include "gameplay/core/View/UI/HUD/GUIView.h"
#include "gameplay/core/View/UI/HUD/HudView.h"
#include "ui/Minimap/MinimapScreen.h"

#include <gtest/gtest.h>

namespace zarrow::test {
namespace {

class LevelHudTest : public AppFixture {
protected:
    static bool onMap() {
        Zarrow& z = Zarrow::i();
        return z.displayState() == Zarrow::DISPLAYING_MAP && z.uiFacade() && !z.isLoadingScreen();
    }
    static bool levelAlive() {
        ZarrowLevel* level = Zarrow::i().zarrowLevel();
        return level && level->alive();
    }
    void startLevel(OffscreenRun& run, int32_t level) {
        ASSERT_TRUE(run.runUntil(onMap, 10));
        bool progress = false;
        Zarrow::i().resetProgressFile([&] { progress = true; });
        ASSERT_TRUE(run.runUntil([&] { return progress; }, 5));
        Zarrow::i().playLevel(level);
        ASSERT_TRUE(run.runUntil(levelAlive, 10));
    }
    static GameView& view() { return *Zarrow::i().zarrowLevel()->view(); }
    static ControllerManager& controller() { return *Zarrow::i().zarrowLevel()->controller(); }
};

// The start in its order: pieces, HUD intro, level map (closing by itself after 3 s), ready-go; only its end
// switches play on, and the HUD's map button shows once the map has closed.
TEST_F(LevelHudTest, PlayStartsOnlyAfterTheHudIntroTheLevelMapAndReadyGo) {
    OffscreenRun run;
    startLevel(run, 7);
    ASSERT_NE(view().gui(), nullptr);
    MinimapScreen& map = *view().minimapScreen();
    ASSERT_TRUE(run.runUntil([&] { return map.open(); }, 6)) << "the HUD intro opens the level map";
    EXPECT_FALSE(controller().controllerActive());
    EXPECT_TRUE(map.forLevelStart());
    ASSERT_TRUE(run.runUntil([&] { return !map.open(); }, 4)) << "the map closes by itself";
    EXPECT_FALSE(controller().controllerActive()) << "ready-go plays first";
    ASSERT_TRUE(run.runUntil([&] { return controller().controllerActive(); }, 3));
    EXPECT_TRUE(view().gui()->hud().ui()->getChildByName("minimap")->visible());
}

} // namespace
} // namespace zarrow::test
