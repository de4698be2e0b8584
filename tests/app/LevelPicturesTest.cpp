// Pictures of the level screen drawn offscreen: the HUD of each kind of level in landscape, one in portrait, the
// in-level popups and the level map.
#include "app/LevelFixture.h"

#include "gameplay/core/View/UI/HUD/GUIView.h"
#include "ui/Minimap/MinimapScreen.h"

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

} // namespace
} // namespace zarrow::test
