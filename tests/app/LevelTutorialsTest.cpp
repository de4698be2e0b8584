// The first book's tutorials in the game's own frames: level 1 teaches the level map, the swap and the flow, and
// nothing of it starts play before the start animation has ended.
#include "support/AppFixture.h"
#include "platform/core/RuntimeRandom.h"

#include "OffscreenRun.h"
#include "ZarrowLevel.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Input/UserInputProcessor.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/Tutorial/Tutorial.h"
#include "gameplay/core/View/Tutorial/TutorialHighlights.h"
#include "gameplay/core/View/Tutorial/TutorialManager.h"
#include "gameplay/core/View/Tutorial/TutorialScreen.h"
#include "gameplay/core/View/Tutorial/TutorialScreenTapHandler.h"
#include "platform/display/NativeStage.h"
#include "platform/display/TouchEvent.h"
#include "ui/Minimap/MinimapScreen.h"

#include <gtest/gtest.h>

namespace zarrow::test {
namespace {

class LevelTutorialsTest : public AppFixture {
protected:
    static bool onMap() {
        Zarrow& z = Zarrow::i();
        return z.displayState() == Zarrow::DISPLAYING_MAP && z.uiFacade() && !z.isLoadingScreen();
    }
    void startLevel(OffscreenRun& run, int32_t index) {
        ASSERT_TRUE(run.runUntil(onMap, 10));
        bool progress = false;
        Zarrow::i().resetProgressFile([&] { progress = true; });
        ASSERT_TRUE(run.runUntil([&] { return progress; }, 5));
        platform::RuntimeRandom::i().seed(static_cast<uint64_t>(index));
        Zarrow::i().playLevel(index);
        ASSERT_TRUE(run.runUntil([] { return Zarrow::i().zarrowLevel() && Zarrow::i().zarrowLevel()->alive(); }, 10));
    }
    static TutorialManager& tutorials() { return *Zarrow::i().zarrowLevel()->view()->tutorials(); }
    static ControllerManager& controller() { return *Zarrow::i().zarrowLevel()->controller(); }
    static bool showing(const std::string& id) {
        TutorialManager& t = tutorials();
        return t.displayingTutorial() && t.id() == id && t.displayed()->isOpened();
    }
    static void tapAnywhere(OffscreenRun& run) {
        run.stage().touch(0, platform::TouchPhase::Began, 900, 300);
        run.stage().touch(0, platform::TouchPhase::Ended, 900, 300);
    }
};

TEST_F(LevelTutorialsTest, LevelOneTeachesTheMapTheSwapAndTheFlowBeforeAndAfterReadyGo) {
    OffscreenRun run;
    startLevel(run, 1);
    ASSERT_TRUE(run.runUntil([] { return showing(TutorialManager::MINIMAP_TUTORIAL_FIRST); }, 8));
    EXPECT_FALSE(controller().controllerActive());
    run.runFor(0.9);
    tapAnywhere(run);
    MinimapScreen& map = *Zarrow::i().zarrowLevel()->view()->minimapScreen();
    ASSERT_TRUE(run.runUntil([&] { return map.open(); }, 2)) << "the tap opens the level map for the tutorial";
    EXPECT_TRUE(map.forTutorial());
    ASSERT_TRUE(run.runUntil([] { return showing(TutorialManager::MINIMAP_TUTORIAL_SECOND); }, 8));
    EXPECT_FALSE(controller().controllerActive()) << "no tutorial starts play before ready-go";
    run.runFor(0.9);
    tapAnywhere(run);
    ASSERT_TRUE(run.runUntil([] { return showing("swapTutorialIntro"); }, 8));
    EXPECT_FALSE(controller().controllerActive()) << "the intro pauses play";
    run.runFor(0.9);
    tapAnywhere(run);
    ASSERT_TRUE(run.runUntil([] { return showing("swapTutorial"); }, 3));
    EXPECT_TRUE(controller().controllerActive());
    const auto& mask = controller().userInputProcessor().inputMask();
    ASSERT_TRUE(mask.has_value());
    EXPECT_EQ(mask->size(), 2u);
    EXPECT_EQ(tutorials().displayed()->highlights().arrows().size(), 2u);
    run.runFor(0.8);
    expectMatchesAppGolden(run.render(), "level_tutorial_swap");
    controller().executeSwap(3, 3, 3, 4);
    ASSERT_TRUE(run.runUntil([] { return tutorials().find("swapTutorial")->stage() == Tutorial::Stage::Hidden; }, 4))
        << "the match hides it";
    EXPECT_FALSE(controller().userInputProcessor().inputMask().has_value());
    EXPECT_EQ(controller().loseCondition()->getCount(), 1);
    ASSERT_TRUE(run.runUntil([] { return showing("flowTutorial"); }, 20)) << "the flow reaches the third column";
}

} // namespace
} // namespace zarrow::test
