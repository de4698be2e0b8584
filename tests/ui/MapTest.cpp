/*
 * Runs the zoomable map through layout, zoom, drag, region touches, wheel, rotation and disposal.
 * The map has two states: zoomed out, where the layers are scaled to the stage width, and zoomed
 * in, where the picture has scale 1 and is held so that it covers the stage. Each map test builds
 * its map through the fixture, issues a call or an input and lets simulated time pass, because
 * zooms are tweened and the regions take touches only after a delay. Results are read mainly from
 * the base picture and the levels container, which have to move together.
 */
#include "MapFixture.h"

#include "foundation/SfxMgr.h"
#include "ui/Map/Gates/GatesController.h"
#include "ui/Map/MapHelper.h"
#include "ui/Map/MapLevel.h"
#include "platform/display/Quad.h"

#include <cmath>

namespace zarrow::test {
namespace {

// The zoomed-out map keeps a 760 to 580 ratio at full stage width. For 1136 x 640 its height is
// 1136 * 580 / 760, about 866.9, so offsetY is (640 - 866.9) / 2, about -113.5. For 640 x 1136 the
// height is about 488.4 and offsetY about 323.8.
TEST(MapHelperTest, SizesAndScalesForBothOrientations) {
    struct Case {
        double stageW, stageH, height, platformScaleY, offsetY;
    };
    for (const Case& c : {Case{1136, 640, 1136 * 580.0 / 760, 2280 / (1136 * 580.0 / 760), (640 - 1136 * 580.0 / 760) / 2},
                          Case{640, 1136, 640 * 580.0 / 760, 2280 / (640 * 580.0 / 760), (1136 - 640 * 580.0 / 760) / 2}}) {
        MapHelper h(c.stageW, c.stageH);
        EXPECT_DOUBLE_EQ(h.width(), c.stageW);
        EXPECT_DOUBLE_EQ(h.height(), c.height);
        EXPECT_DOUBLE_EQ(h.platformScaleX(), 3040 / c.stageW);
        EXPECT_DOUBLE_EQ(h.platformScaleY(), c.platformScaleY);
        EXPECT_DOUBLE_EQ(h.baseScaleX(), 4);
        EXPECT_DOUBLE_EQ(h.offsetX(), 0);
        EXPECT_DOUBLE_EQ(h.offsetY(), c.offsetY);
    }
    // A landscape stage is less tall than the zoomed-out map, which overflows it equally.
    EXPECT_LT(MapHelper(1136, 640).offsetY(), 0);
}

class MapTest : public MapFixture {
protected:
    // For the zoomed-in state only: at scale 1 the picture measures 3040 x 2280, so on a 1136 x
    // 640 stage x may run from -1904 to 0 and y from -1640 to 0. Beyond either end the stage would
    // show an uncovered strip.
    void expectInside() {
        EXPECT_LE(base().x(), 0);
        EXPECT_GE(base().x(), stageWidth() - 3040);
        EXPECT_LE(base().y(), 0);
        EXPECT_GE(base().y(), stageHeight() - 2280);
    }
    // Compares exactly, so call it only once the zoom-out tween has ended.
    void expectFitted(const platform::Container& container) {
        EXPECT_DOUBLE_EQ(container.scaleX(), 1 / m_map->helper()->platformScaleX());
        EXPECT_DOUBLE_EQ(container.scaleY(), 1 / m_map->helper()->platformScaleY());
        EXPECT_DOUBLE_EQ(container.y(), m_map->helper()->offsetY());
    }
};

TEST_F(MapTest, StartsZoomedOutWithEveryLayerFittedToTheStageWidth) {
    buildMap();
    EXPECT_FALSE(m_map->zoomed());
    ASSERT_EQ(m_map->layers().size(), 3u);
    EXPECT_EQ(m_map->layers()[0]->name(), "worldMap");
    EXPECT_EQ(m_map->layers()[1]->name(), "highlight");
    EXPECT_EQ(m_map->layers()[2]->name(), "levels");
    expectFitted(base());
    expectFitted(*levels().container());
    // The picture covers the stage width exactly.
    EXPECT_NEAR(3040 * base().scaleX(), stageWidth(), 1e-9);
    EXPECT_EQ(Map::getAssets().size(), 9u);
    EXPECT_EQ(Map::getAssets().at("worldMapTile21"), "worldTile21.atf");
}

TEST_F(MapTest, ZoomPointsNearTheEdgesEndInsideThePictureInBothOrientations) {
    for (bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        turn(portrait);
        buildMap();
        // The two flags are opposites: turn() takes true for portrait, onDeviceRotation() takes
        // true for landscape.
        m_map->onDeviceRotation(!portrait);
        runFor(1.1);
        // The points lie on or far beyond the corners, so centring on them would pull the picture
        // off the stage. No zoom-out comes between them, so from the second point on the zoom
        // starts from a map already zoomed in.
        for (platform::Point p : {platform::Point(0, 0), platform::Point(1e4, 1e4), platform::Point(0, 1e4), platform::Point(1e4, -50)}) {
            m_map->zoomIn(p);
            EXPECT_TRUE(m_map->zoomed());
            runFor(1.1);
            EXPECT_DOUBLE_EQ(base().scaleX(), 1);
            expectInside();
            EXPECT_DOUBLE_EQ(levels().container()->x(), base().x()) << "the levels move with the picture";
            EXPECT_DOUBLE_EQ(levels().container()->y(), base().y());
        }
        m_map->dispose();
        m_map.reset();
    }
}

TEST_F(MapTest, AZoomOnAnInnerPointCentresItAtRealSize) {
    buildMap();
    const MapHelper& h = *m_map->helper();
    const platform::Point p(380, 290);
    m_map->zoomIn(p);
    runFor(1.1);
    // The point is given at zoomed-out scale, so platformScale takes it to picture pixels and half
    // the stage centres it. On 1136 x 640, x is -380 * 2.676 + 568, about -448.9, and y about
    // -442.7. Both lie within the limits, so no clamping hides a wrong centre.
    EXPECT_NEAR(base().x(), -p.x * h.platformScaleX() + stageWidth() / 2, 1e-6);
    EXPECT_NEAR(base().y(), -p.y * h.platformScaleY() + stageHeight() / 2, 1e-6);
    m_map->zoomOut();
    EXPECT_FALSE(m_map->zoomed());
    runFor(1.1);
    expectFitted(base());
    expectFitted(*levels().container());
}

TEST_F(MapTest, DraggingStopsAtTheEdgesAndDoesNothingZoomedOutInBothOrientations) {
    for (bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        turn(portrait);
        buildMap();
        m_map->onDeviceRotation(!portrait);
        // Long enough for the regions to have become touchable, so that their delayed switch-on
        // can't undo the setTouchable(false) below.
        runFor(1.3);
        const double x0 = base().x(), y0 = base().y();
        // Zoomed out a drag over the picture leaves it; the press falls to the regions, which zoom in on release.
        m_map->highlightLayer()->setTouchable(false);
        dragBy(300, 500, -200, -100);
        EXPECT_DOUBLE_EQ(base().x(), x0);
        EXPECT_DOUBLE_EQ(base().y(), y0);

        m_map->zoomIn({380, 290});
        runFor(1.1);
        // Presses on the map itself, not on a level button.
        levels().setTouchable(false);
        struct Case {
            double dx, dy, x, y;
        };
        const double right = stageWidth() - 3040, bottom = stageHeight() - 2280;
        // Each drag is longer than the picture's whole range, so it must end on a limit wherever
        // the previous case left the map. The last case ends at the right and top limits, which
        // the short drag below relies on.
        for (const Case& c : {Case{5000, 5000, 0, 0}, Case{-5000, -5000, right, bottom}, Case{5000, -5000, 0, bottom},
                              Case{-5000, 5000, right, 0}}) {
            dragBy(300, 500, c.dx, c.dy);
            EXPECT_DOUBLE_EQ(base().x(), c.x);
            EXPECT_DOUBLE_EQ(base().y(), c.y);
            EXPECT_DOUBLE_EQ(levels().container()->x(), c.x);
            EXPECT_DOUBLE_EQ(levels().container()->y(), c.y);
            EXPECT_FALSE(m_map->dragging());
        }
        // From that corner a short drag back in moves by the finger's way.
        const double x1 = base().x(), y1 = base().y();
        // Right and up both lead away from that corner, so neither axis is clamped.
        dragBy(300, 500, 40, -30);
        EXPECT_DOUBLE_EQ(base().x(), x1 + 40);
        EXPECT_DOUBLE_EQ(base().y(), y1 - 30);
        m_map->dispose();
        m_map.reset();
    }
}

TEST_F(MapTest, RegionsPickTheNearestCentreAndTheLaterOneAtEqualDistance) {
    buildMap();
    const HighlightLayer& h = *m_map->highlightLayer();
    struct Case {
        platform::Point p;
        int32_t region;
    };
    // The expected number is the region's index, or -1 when no rectangle contains the point.
    for (const Case& c : {Case{{100, 200}, 0}, Case{{600, 300}, 2}, Case{{380, 300}, 3}, Case{{10, 10}, -1},
                          // the left edge of the west region counts
                          Case{{41, 200}, 0},
                          // in both the north and the west rectangles: the west centre is nearer
                          Case{{250, 200}, 0},
                          // in both the centre and the south rectangles: the centre's middle is nearer
                          Case{{380, 365}, 3}, Case{{380, 372}, 4}}) {
        EXPECT_EQ(h.regionAt(c.p), c.region) << c.p.x << "," << c.p.y;
    }
    // Equal distance to two centres: the later region of the table.
    CountryHighlight a(nullptr, 0, 0, 10, 10), b(nullptr, 10, 0, 10, 10);
    // The centres are (5, 5) and (15, 5), both 5 away from (10, 5). The shared edge belongs to
    // both rectangles, so containment alone can't decide between them.
    EXPECT_DOUBLE_EQ(a.distance({10, 5}), b.distance({10, 5}));
    EXPECT_TRUE(a.contains({10, 5}));
    EXPECT_TRUE(b.contains({10, 5}));
}

TEST_F(MapTest, RegionsTakeTouchesOnlyFromASecondAfterTheZoomOutUntilTheNextZoomIn) {
    buildMap();
    m_map->onDeviceRotation(true);
    HighlightLayer& h = *m_map->highlightLayer();
    EXPECT_FALSE(h.touchable());
    runFor(1.1);
    EXPECT_FALSE(h.touchable()) << "1.2 s after the zoom-out";
    runFor(0.2);
    EXPECT_TRUE(h.touchable());
    // A hover lights the region under the pointer; leaving it darkens it again.
    const MapHelper& mh = *m_map->helper();
    // Region coordinates are scaled by currentScale, then moved down by offsetY to reach the
    // stage. Without the offset the pointer would miss the regions vertically.
    auto stageOf = [&](platform::Point p) { return platform::Point(p.x * mh.currentScaleX(), p.y * mh.currentScaleY() + mh.offsetY()); };
    const auto west = stageOf({100, 200});
    hover(west.x, west.y);
    EXPECT_DOUBLE_EQ(h.countries()[0].clip()->alpha(), 1);
    const auto east = stageOf({600, 300});
    hover(east.x, east.y);
    EXPECT_DOUBLE_EQ(h.countries()[0].clip()->alpha(), 0);
    EXPECT_DOUBLE_EQ(h.countries()[2].clip()->alpha(), 1);
    // A release in the sea, outside every region, still zooms in there.
    const auto sea = stageOf({10, 300});
    touchAt(sea.x, sea.y);
    EXPECT_TRUE(m_map->zoomed());
    EXPECT_FALSE(h.touchable());
    EXPECT_FALSE(h.listening());
    for (const auto& c : h.countries()) EXPECT_DOUBLE_EQ(c.clip()->alpha(), 0);
}

// The wheel turned away zooms in around the pointer once the regions take touches, turned back it zooms out once the
// zoom button takes them; the other way round, or over something that covers the map, it does nothing.
TEST_F(MapTest, TheWheelZoomsInAroundThePointerAndOutAsTheZoomButtonDoes) {
    for (bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        turn(portrait);
        buildMap();
        m_map->onDeviceRotation(!portrait);
        const MapHelper& h = *m_map->helper();
        // A map point and where it shows zoomed out.
        const platform::Point p(380, 290);
        const platform::Point at(p.x, p.y + h.offsetY());
        // With the 0.7 s below this makes 1.3 s, so the first turn falls before the regions' 1.2 s
        // delay has passed and the later ones after it.
        runFor(0.6);
        m_native->wheel(at.x, at.y, 1);
        EXPECT_FALSE(m_map->zoomed()) << "the regions take no touch yet";
        runFor(0.7);
        m_native->wheel(at.x, at.y, -1);
        EXPECT_FALSE(m_map->zoomed());
        m_native->wheel(at.x, at.y, 1);
        ASSERT_TRUE(m_map->zoomed());
        m_native->wheel(at.x, at.y, -1);
        EXPECT_TRUE(m_map->zoomed()) << "the zoom button takes no touch before the zoom has ended";
        runFor(1.1);
        EXPECT_NEAR(base().x(), -p.x * h.platformScaleX() + stageWidth() / 2, 1);
        EXPECT_NEAR(base().y(), -p.y * h.platformScaleY() + stageHeight() / 2, 1);
        const double x = base().x(), y = base().y();
        // A second zoom would recentre on this other point and change the position, so an
        // unchanged x and y show that the turn was ignored.
        m_native->wheel(100, 100, 3);
        runFor(1.1);
        EXPECT_DOUBLE_EQ(base().x(), x) << "zoomed in, turning on zooms no further";
        EXPECT_DOUBLE_EQ(base().y(), y);
        // A panel over the map takes the wheel itself.
        auto cover = m_root->add(std::make_shared<platform::Quad>(stageWidth(), stageHeight()));
        m_native->wheel(at.x, at.y, -1);
        EXPECT_TRUE(m_map->zoomed());
        cover->removeFromParent();
        // Half a step is enough to zoom out.
        m_native->wheel(at.x, at.y, -0.5);
        EXPECT_FALSE(m_map->zoomed());
        runFor(1.1);
        expectFitted(base());
        m_map->dispose();
        m_map.reset();
    }
}

TEST_F(MapTest, OtherBooksShowNoRegionsButTheirReleasesStillZoomIn) {
    ZarrowTestAccess::setBook(Zarrow::i(), "Pavina");
    buildMap();
    m_map->onDeviceRotation(true);
    runFor(1.3);
    // Alpha 0 hides the layer without taking it out of touch handling, which the release below
    // depends on.
    EXPECT_DOUBLE_EQ(m_map->highlightLayer()->sprite()->alpha(), 0);
    touchAt(300, 300);
    EXPECT_TRUE(m_map->zoomed());
}

TEST_F(MapTest, ARotationRefitsZoomedOutAndOnlyReclampsZoomedIn) {
    buildMap();
    turn(true);
    m_map->onDeviceRotation(false);
    runFor(0.5);
    // The helper has the new width at once while the picture still shrinks from 1136 / 3040, about
    // 0.374, towards 640 / 3040, about 0.211.
    EXPECT_GT(base().scaleX(), 1 / m_map->helper()->platformScaleX()) << "the re-fit tweens over a second";
    runFor(0.6);
    expectFitted(base());
    expectFitted(*levels().container());
    EXPECT_DOUBLE_EQ(m_map->helper()->width(), 640);

    // In portrait this point is past the right and bottom limits, so the map stops at x = 640 -
    // 3040 = -2400. On a stage 1136 wide the lowest allowed x is -1904, so the turn back has to
    // move the picture. The check follows without any wait: the clamp is immediate, not tweened.
    m_map->zoomIn({700, 500});
    runFor(1.1);
    turn(false);
    m_map->onDeviceRotation(true);
    EXPECT_TRUE(m_map->zoomed());
    EXPECT_DOUBLE_EQ(base().scaleX(), 1);
    expectInside();
}

TEST_F(MapTest, ZoomToLevelMarksTheLevelOrGoesToTheTouchableGate) {
    buildMap();
    // Where a zoom on a map point ends, the same way as the map's own zoom.
    auto zoomedOn = [&](platform::Point p) {
        m_map->zoomOut();
        runFor(1.1);
        m_map->zoomIn(p);
        runFor(1.1);
        return platform::Point(base().x(), base().y());
    };
    m_map->zoomToLevel("pellanland", 5);
    runFor(1.1);
    EXPECT_TRUE(levels().getMapLevel(5)->current());
    auto expectAt = [](platform::Point a, platform::Point b) {
        EXPECT_NEAR(a.x, b.x, 1e-6);
        EXPECT_NEAR(a.y, b.y, 1e-6);
    };
    // Saved first because zoomedOn() moves the map itself.
    platform::Point at(base().x(), base().y());
    expectAt(at, zoomedOn(levels().getLevelPosition(5)));

    m_map->zoomOut();
    runFor(1.1);
    levels().gatesController()->setStats(statsWithGates(19, {gateRecord(1, 19, true), gateRecord(2, 37)}));
    EXPECT_EQ(levels().gatesController()->enabledGate(), 0);
    m_map->zoomToLevel("pellanland", 19);
    runFor(1.1);
    at = {base().x(), base().y()};
    expectAt(at, zoomedOn(levels().getGatePosition(0)));
    // Makes sure that the gate and its level are far enough apart for the match above to tell them
    // from each other.
    const platform::Point onLevel = zoomedOn(levels().getLevelPosition(19));
    EXPECT_GT(std::hypot(at.x - onLevel.x, at.y - onLevel.y), 10);
}

TEST_F(MapTest, DisposingTwiceIsHarmlessAndLateTimersFindTheMapGone) {
    buildMap();
    // Both calls come without time passing, so their tweens and the regions' delayed switch-on are
    // still pending when the assets go. The 1.5 s below outlasts the one-second tweens and the 1.2
    // s delay.
    m_map->zoomIn({380, 290});
    m_map->zoomOut();
    m_map->disposeAssets();
    EXPECT_EQ(m_map->levelsLayer(), nullptr);
    EXPECT_EQ(LevelsLayer::current(), nullptr);
    EXPECT_EQ(GatesController::getInstance(), nullptr);
    runFor(1.5);
    m_map->dispose();
    EXPECT_FALSE(Assets::atlasIsRegister(HighlightLayer::ATLAS));
}

} // namespace
} // namespace zarrow::test
