// The first book's map as the player meets it, in a landscape and an upright window: wherever the map zooms to a
// level button (the current level when it opens, a button the wheel or a region's tap aims at), that button and its
// neighbours on the path stand whole in the window and clear of the map's HUD.
#include "app/LevelFixture.h"
#include "app/ShownParts.h"

#include "ui/Map/MapLevel.h"

#include <sstream>

namespace zarrow::test {
namespace {

class MapLayout : public LevelFixture, public ::testing::WithParamInterface<std::pair<int32_t, int32_t>> {};

TEST_P(MapLayout, EveryZoomShowsItsLevelButtonsClearOfTheHud) {
    const auto [width, height] = GetParam();
    OffscreenRun run(width, height);
    ASSERT_NO_FATAL_FAILURE(openMap(run));
    MapScreen& screen = *mapScreen();
    Map& map = *screen.map();
    LevelsLayer& levels = *map.levelsLayer();
    ASSERT_GT(levels.levels().size(), 80u);
    const platform::Rectangle window(0, 0, width, height);
    int32_t covered = 0;
    std::ostringstream said;
    auto box = [](const platform::Rectangle& r) {
        std::ostringstream o;
        o << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
        return o.str();
    };
    for (const auto& aim : levels.levels()) {
        if (!aim->levelBtn()) continue;
        map.zoomIn(levels.getLevelPosition(aim->id()));
        run.runFor(1.1);
        const std::vector<ShownPart> hud = mapHudParts(screen);
        // What the player looks for there: the level zoomed to, and its neighbours on the path, the one won last and
        // the one to play next.
        for (int32_t id = aim->id() - 1; id <= aim->id() + 1; ++id) {
            const MapLevel* level = id >= 1 && id <= int32_t(levels.levels().size()) ? levels.getMapLevel(id) : nullptr;
            if (!level || !level->levelBtn()) continue;
            const platform::Rectangle r = level->levelBtn()->getBounds(nullptr);
            if (r.x < 0 || r.y < 0 || r.x + r.width > width || r.y + r.height > height) {
                ++covered;
                said << "zoomed to level " << aim->id() << ", the window's edge cuts level " << id << " " << box(r) << "\n";
            }
            for (const ShownPart& part : hud) {
                if (!overlaps(r, part.bounds)) continue;
                ++covered;
                said << "zoomed to level " << aim->id() << ", " << part.path << " " << box(part.bounds) << " covers level "
                     << id << " " << box(r) << "\n";
            }
        }
    }
    EXPECT_EQ(covered, 0) << said.str();
}

INSTANTIATE_TEST_SUITE_P(BothWindows, MapLayout,
                         ::testing::Values(std::pair<int32_t, int32_t>{1136, 640}, std::pair<int32_t, int32_t>{640, 1136}),
                         [](const auto& info) { return info.param.first > info.param.second ? "landscape" : "upright"; });

} // namespace
} // namespace zarrow::test
