// The camera: its window of tiles, the follow, the gestures and the triggers.
#include "gameplay/core/View/Board/Camera.h"

#include "foundation/Time.h"
#include "platform/core/ResetRegistry.h"
#include "platform/display/Container.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <memory>

namespace zarrow::testing {
namespace {

constexpr double T = Camera::TILE_WIDTH;

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetRegistry::resetAll();
        platform::Scheduler::i().purge();
        stage->addChild(board);
    }
    void TearDown() override { platform::Scheduler::i().purge(); }
    // A board of rows × columns tiles with waypoints at the given pixels (the first is the start).
    Camera& make(int32_t rows, int32_t columns, std::vector<Waypoint> waypoints, std::vector<Trigger> triggers = {}) {
        camera = std::make_unique<Camera>(board);
        camera->init(rows, columns, waypoints, triggers);
        return *camera;
    }
    void tween(double seconds) {
        for (double t = 0; t < seconds; t += 0.01) platform::Scheduler::i().advanceTime(0.01);
    }
    std::string window() {
        const Bounds b = camera->getCurrentBounds();
        return std::to_string(b.minX()) + "," + std::to_string(b.minY()) + "," + std::to_string(b.maxX()) + "," +
               std::to_string(b.maxY());
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(760, 580);
    std::shared_ptr<platform::Container> board = std::make_shared<platform::Container>();
    std::unique_ptr<Camera> camera;
};

TEST(CameraNearest, HalvesGoUp) {
    for (const auto& [value, expected] : std::vector<std::pair<double, double>>{
             {-1.5, -1}, {2.5, 3}, {-0.5, 0}, {0.49, 0}, {5.68, 6}, {-2.51, -3}})
        EXPECT_EQ(Camera::nearest(value), expected) << value;
}

TEST_F(CameraTest, TheWindowSkipsTheHudRowAndIsClampedToTheBoard) {
    make(14, 10, {Waypoint(1, 880, 1320)});
    EXPECT_EQ(window(), "6,13,10,14");
    // The board layer shows the camera's centre at the stage's centre.
    EXPECT_EQ(board->x(), Camera::nearest(380 - 880));
    EXPECT_EQ(board->y(), Camera::nearest(290 - 1320));
    // Before the camera knows the board, every bound is clamped to nothing.
    Camera fresh(board);
    const Bounds none = fresh.getCurrentBounds();
    EXPECT_EQ(none.maxX() + none.maxY() + none.minX() + none.minY(), 0);
}

TEST_F(CameraTest, TheFollowStartsSlowlyAndLandsOnTheSnappedTarget) {
    Camera& c = make(20, 20, {Waypoint(1, 440, 440), Waypoint(2, 1320, 440)});
    c.targetWaypoint(2);
    c.update(0);
    EXPECT_NEAR(c.positionX(), 440 + 880 * 0.001, 1e-9);
    EXPECT_TRUE(c.isMoving());
    int32_t frames = 1;
    while (c.positionX() != 1320 && frames < 5000) {
        c.update(0);
        ++frames;
    }
    EXPECT_EQ(c.positionX(), 1320);
    EXPECT_LT(frames, 5000);
    // At rest, the next step recomputes the window and the camera counts as still.
    c.update(0);
    EXPECT_FALSE(c.isMoving());
    EXPECT_TRUE(c.onLastWaypoint());
    // Targets snap to the tile grid.
    c.setTarget({500, 470});
    EXPECT_EQ(c.target().x, 528);
    EXPECT_EQ(c.target().y, 440);
}

TEST_F(CameraTest, DraggingPastTheBoardIsDampedByTheRubberBand) {
    Camera& c = make(5, 5, {Waypoint(1, 0, 0)});
    // Inside the board the camera follows the finger.
    c.drag({-100, 0});
    EXPECT_EQ(c.positionX(), 100);
    struct Case {
        double outside;
        double factor;
    };
    for (const Case& k : {Case{48, 0.5}, Case{96, 0.25}}) {
        c.setPositionX(0);
        c.setPositionY(0);
        // A drag of 20 px that would end k.outside + 20 px above the board's top.
        c.setPositionY(-k.outside + 20);
        c.drag({0, 20});
        EXPECT_NEAR(c.positionY(), -k.outside + 20 - 20 * k.factor, 1e-9) << k.outside;
    }
    EXPECT_TRUE(c.dragging());
}

TEST_F(CameraTest, ReleaseSnapsIntoTheBoardAndADoubleTapGoesBackToTheLastWaypoint) {
    Camera& c = make(5, 5, {Waypoint(1, 176, 176), Waypoint(2, 264, 176)});
    c.targetWaypoint(2);
    c.drag({10, 0});
    c.setPositionX(-300);
    c.release();
    EXPECT_TRUE(c.tweening());
    tween(Camera::RELEASE_TIME + 0.02);
    EXPECT_FALSE(c.tweening());
    EXPECT_FALSE(c.dragging());
    EXPECT_EQ(c.positionX(), 0) << "limited to the board, then snapped";
    // Released nearer the first waypoint: the camera no longer counts as at the last one.
    EXPECT_FALSE(c.onLastWaypoint());
    c.setDragingEnabled(false);
    c.reset();
    // 264 px at 0.002 s each.
    tween(0.53);
    EXPECT_EQ(c.positionX(), 264);
    EXPECT_TRUE(c.onLastWaypoint());
}

TEST_F(CameraTest, ADragThatDraggingWasSwitchedOffDuringStillEnds) {
    Camera& c = make(5, 5, {Waypoint(1, 176, 176), Waypoint(2, 352, 176)});
    c.drag({10, 0});
    c.setDragingEnabled(false);
    c.release();
    EXPECT_FALSE(c.dragging());
    // The follow runs again.
    c.targetWaypoint(2);
    const double before = c.positionX();
    c.update(0);
    EXPECT_GT(c.positionX(), before);
    // A drag while switched off does nothing.
    c.drag({50, 0});
    EXPECT_FALSE(c.dragging());
}

TEST_F(CameraTest, AFloodedTileFiresTheFirstTriggerHoldingItOnce) {
    // Triggers 1 and 2 overlap; 1 disables 3; 4 leads to a waypoint already targeted.
    Camera& c = make(10, 10, {Waypoint(1, 0, 0), Waypoint(2, 440, 0), Waypoint(3, 880, 0)},
                     {Trigger(1, 0, 0, 176, 176, 2, "3"), Trigger(2, 88, 88, 176, 176, 3, ""),
                      Trigger(3, 400, 400, 88, 88, 3, ""), Trigger(4, 600, 0, 88, 88, 2, "")});
    c.checkTriggers(1, 1);
    EXPECT_EQ(c.target().x, 440);
    ASSERT_EQ(c.triggers().size(), 2u);
    EXPECT_EQ(c.triggers()[0].id(), 2);
    EXPECT_EQ(c.triggers()[1].id(), 4);
    const double target = c.target().x;
    c.checkTriggers(0, 7);
    EXPECT_EQ(c.target().x, target) << "a waypoint is targeted once";
    EXPECT_EQ(c.triggers().size(), 1u);
    c.checkTriggers(9, 9);
    EXPECT_EQ(c.triggers().size(), 1u);
}

} // namespace
} // namespace zarrow::testing
