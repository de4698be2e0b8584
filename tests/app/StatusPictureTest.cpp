// The synchronisation's status picture over the running game: it stands in the window's corner, above everything,
// and covers no part of the map's HUD nor of a level's, in a landscape and an upright window.
#include "app/LevelFixture.h"
#include "app/ShownParts.h"

#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/UI/HUD/GUIView.h"
#include "gameplay/core/View/UI/HUD/HudView.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "services/GameServices.h"

namespace zarrow::test {
namespace {

class StatusPicture : public LevelFixture, public ::testing::WithParamInterface<std::pair<int32_t, int32_t>> {
protected:
    // Shows the picture and checks it against what the player must see there.
    static void expectClearOf(GameLogicServices& services, const std::vector<ShownPart>& parts, const char* where) {
        const auto [width, height] = GetParam();
        services.showStatus(LogicServices::StatusPicture::Online);
        const auto& picture = services.shownStatus();
        ASSERT_TRUE(picture);
        const platform::Stage& stage = *platform::DisplayEngine::current()->stage();
        EXPECT_EQ(picture->parent(), &stage);
        EXPECT_EQ(stage.getChildIndex(picture.get()), stage.numChildren() - 1) << "above everything";
        const platform::Rectangle r = picture->getBounds(nullptr);
        EXPECT_NEAR(r.x + r.width, width - GameLogicServices::STATUS_MARGIN, 0.5);
        EXPECT_NEAR(r.y + r.height, height - GameLogicServices::STATUS_MARGIN, 0.5);
        ASSERT_GT(parts.size(), 5u);
        for (const ShownPart& part : parts)
            EXPECT_FALSE(overlaps(r, part.bounds)) << where << ": the status picture covers " << part.path;
        services.hideStatus();
    }
};

TEST_P(StatusPicture, StandsInTheCornerClearOfTheMapsAndTheLevelsHud) {
    const auto [width, height] = GetParam();
    OffscreenRun run(width, height);
    ASSERT_NO_FATAL_FAILURE(openMap(run));
    GameLogicServices services;
    expectClearOf(services, mapHudParts(*mapScreen()), "the map");

    startPlay(run, 12);
    run.runFor(0.5);
    HudView& hud = view().gui()->hud();
    std::vector<ShownPart> parts = shownParts(*hud.ui());
    for (ShownPart& p : shownParts(Layers::current()->settings())) parts.push_back(std::move(p));
    expectClearOf(services, parts, "level 12");
}

INSTANTIATE_TEST_SUITE_P(BothWindows, StatusPicture,
                         ::testing::Values(std::pair<int32_t, int32_t>{1136, 640}, std::pair<int32_t, int32_t>{640, 1136}),
                         [](const auto& info) { return info.param.first > info.param.second ? "landscape" : "upright"; });

} // namespace
} // namespace zarrow::test
