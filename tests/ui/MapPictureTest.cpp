// Pictures of the first book's map as the player meets it after some play: stars on the won levels, the current
// level glowing, the first gate closed. Only the map is drawn; the map screen lays its HUD over it.
#include "MapFixture.h"

#include "ui/Map/Gates/GatesController.h"
#include "ui/Map/MapHelper.h"
#include "ui/Map/MapLevel.h"

namespace zarrow::test {
namespace {

class MapPictureTest : public MapFixture {
protected:
    // Levels 1 to 17 won with one to three stars, 18 the next to play, gate 1 behind it closed.
    void play() {
        for (int32_t n = 1; n <= 17; ++n) m_mapLogic->levels.push_back(levelRecord(n, 1 + n % 3));
        m_mapLogic->stats = statsWithGates(18, {gateRecord(1, 19), gateRecord(2, 37), gateRecord(3, 55), gateRecord(4, 73)});
    }
    void show(bool portrait) {
        turn(portrait);
        buildMap();
        levels().gatesController()->updateStats();
        m_map->onDeviceRotation(!portrait);
        // The map screen places the zoom button with its HUD; here it keeps the template's bottom-left corner.
        levels().setZoomButton(20, stageHeight() - 100);
        runFor(1.5);
    }
};

TEST_F(MapPictureTest, ZoomedOutAndZoomedInInBothOrientations) {
    play();
    for (bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        const std::string turned = portrait ? "_portrait" : "_landscape";
        show(portrait);
        ASSERT_TRUE(levels().getMapLevel(18)->current());
        expectMatchesAppGolden(render(), "map_zoomed_out" + turned);
        m_map->zoomToLevel("pellanland", 18);
        runFor(2.2);
        ASSERT_TRUE(m_map->zoomed());
        expectMatchesAppGolden(render(), "map_zoomed_in" + turned);
        m_map->dispose();
        m_map.reset();
    }
}

TEST_F(MapPictureTest, AHoveredRegionLightsUpOverItsPartOfThePicture) {
    // No levels data or stats yet: every button locked, every gate as drawn.
    show(false);
    runFor(0.2);
    const MapHelper& h = *m_map->helper();
    // The middle of the south region, in the picture's 760 x 580 space.
    hover(405 * h.currentScaleX(), 420 * h.currentScaleY() + h.offsetY());
    expectMatchesAppGolden(render(), "map_region_hover");
}

} // namespace
} // namespace zarrow::test
