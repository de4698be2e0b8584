// Pictures of the level screen drawn offscreen: the HUD of each kind of level in landscape, one in portrait, the
// in-level popups and the level map.
#include "app/LevelFixture.h"

#include "gameplay/core/View/UI/HUD/GUIView.h"
#include "gameplay/core/View/UI/HUD/PurchasePopup.h"
#include "gameplay/core/util/BoosterType.h"
#include "gameplay/core/View/UI/Minimap/MinimapScreen.h"

#include <gtest/gtest.h>

namespace zarrow::test {
namespace {

using LevelPicturesTest = LevelFixture;

struct ModeLevel {
    const char* name;
    int32_t level;
};

// One level of each kind: the goal views, the clock, the pipes and the chests.
const ModeLevel MODE_LEVELS[] = {
    {"magic", 1}, {"score", 7}, {"time", 9}, {"chest", 11}, {"pets", 19}, {"elixir", 25}, {"pipes", 41},
};

class ModePictures : public LevelFixture, public ::testing::WithParamInterface<ModeLevel> {};

TEST_P(ModePictures, TheHudOfEachKindOfLevelInLandscape) {
    OffscreenRun run;
    startPlay(run, GetParam().level);
    run.runFor(1);
    expectMatchesAppGolden(run.render(), std::string("level_hud_") + GetParam().name + "_landscape");
}

INSTANTIATE_TEST_SUITE_P(EachKind, ModePictures, ::testing::ValuesIn(MODE_LEVELS),
                         [](const auto& info) { return std::string(info.param.name); });

// A window taller than wide lays the HUD out for portrait: the top bar moved aside, the portrait booster bar.
TEST_F(LevelPicturesTest, TheHudInPortrait) {
    OffscreenRun run(640, 1136);
    startPlay(run, 7);
    run.runFor(1);
    expectMatchesAppGolden(run.render(), "level_hud_score_portrait");
}

// The level map as the level starts, over the board; then the two questions, each in one orientation.
TEST_F(LevelPicturesTest, TheLevelMapAndTheRetryAndExitQuestions) {
    {
        OffscreenRun run;
        startLevel(run, 7);
        MinimapScreen& map = *view().minimapScreen();
        ASSERT_TRUE(run.runUntil([&] { return map.open() && map.layout()->alpha() >= 1; }, 8));
        expectMatchesAppGolden(run.render(), "level_map_landscape");
        ASSERT_TRUE(run.runUntil([&] { return controller().controllerActive(); }, 8));
        view().openRestartPopup();
        run.runFor(1);
        expectMatchesAppGolden(run.render(), "level_retry_landscape");
    }
    resetGame();
    SetUp();
    OffscreenRun run(640, 1136);
    startPlay(run, 7);
    view().openExitToMapPopup();
    run.runFor(1);
    expectMatchesAppGolden(run.render(), "level_exit_portrait");
}

// The purchase popup of an empty hammer slot, and offline the connection message that stands in for it.
TEST_F(LevelPicturesTest, ThePurchasePopupAndTheConnectionMessage) {
    OffscreenRun run;
    startPlay(run, 19);
    auto popup = std::make_shared<PurchasePopup>(BoosterType::HAMMER);
    popup->loadAndDisplay(false, false);
    run.runFor(1);
    expectMatchesAppGolden(run.render(), "level_purchase_hammer");
    popup->disposeContents();
    view().openPurchasePopup(BoosterType::MOVES_POWERUP, 0);
    run.runFor(1);
    expectMatchesAppGolden(run.render(), "level_purchase_offline");
}

} // namespace
} // namespace zarrow::test
