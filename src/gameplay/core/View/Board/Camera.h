#pragma once

#include "gameplay/core/Controller/View/ICamera.h"
#include "gameplay/core/Model/Setup/Trigger.h"
#include "gameplay/core/Model/Setup/Waypoint.h"
#include "gameplay/core/util/Bounds.h"
#include "platform/display/Point.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace zarrow::platform {
class Container;
class Stage;
class Tween;
} // namespace zarrow::platform

namespace zarrow {

// The running level's camera: it places the board layer so that its position shows at the stage's centre, follows
// the level's waypoints as triggers fire, lets the player drag the board with a rubber band and snaps back to the
// tile grid. It is the model's processing window: the rectangle of tiles it reports is recomputed after a move,
// and a changed rectangle first has culling and the reveal refill run over the old and new rectangles.
class Camera : public ICamera {
public:
    // Tile size in board pixels (the Android build's).
    static constexpr int32_t TILE_WIDTH = 88;
    static constexpr int32_t TILE_HEIGHT = 88;

    static constexpr int32_t HIDDEN_HUD_ROWS = 1;
    static constexpr int32_t HORIZONTAL_BUFFER = 1;
    static constexpr int32_t VERTICAL_BUFFER = 0;
    static constexpr double MIN_SPEED = 0.1;
    static constexpr double MAX_SPEED = 5;
    static constexpr double ACCELERATION = 0.001;
    static constexpr double LAST_WAYPOINT_RADIUS = 400;
    static constexpr double DRAG_RESTRICTION = 48;
    static constexpr double RELEASE_TIME = 0.2;
    static constexpr double RESET_TIME_PER_PIXEL = 0.002;

    // The running level's camera, or null.
    static Camera* current();
    // The nearest integer, halves going up (toward positive infinity).
    static double nearest(double value);
    // The model's window with the camera centred on `position` (board pixels) over a stage of that size.
    static Bounds windowAt(const platform::Point& position, double stageWidth, double stageHeight, int32_t rows,
                           int32_t columns);
    // The stage the board shows on: the board's own, else the running display engine's, else the design stage
    // (1136 × 640).
    double stageWidth() const;
    double stageHeight() const;

    explicit Camera(std::shared_ptr<platform::Container> board);
    ~Camera() override;

    // ICamera.
    void init(int32_t rows, int32_t columns, const std::vector<Waypoint>& waypoints,
              const std::vector<Trigger>& triggers) override;
    Bounds getCurrentBounds() override;
    bool isMoving() override { return m_dirty; }
    bool onLastWaypoint() override;
    double cameraStillTime() override;
    void checkTriggers(int32_t row, int32_t column) override;

    // The per-frame follow step (the time is not used: the follow counts frames).
    void update(double dt);
    // New follow target, snapped to the grid.
    void setTarget(const platform::Point& target);
    const platform::Point& target() const { return m_target; }
    void targetWaypoint(int32_t waypointId);

    // Gestures on the background: the finger's movement since the previous sample, its end, a double tap.
    void drag(const platform::Point& delta);
    void release();
    void reset();

    const platform::Point& position() const { return m_position; }
    double positionX() const { return m_position.x; }
    double positionY() const { return m_position.y; }
    void setPositionX(double x);
    void setPositionY(double y);

    std::vector<Trigger>& triggers() { return m_triggers; }
    // Removes every trigger with one of the ids.
    void disableTriggers(const std::vector<int32_t>& ids);
    bool dragingEnabled() const { return m_dragingEnabled; }
    void setDragingEnabled(bool enabled) { m_dragingEnabled = enabled; }
    bool dragging() const { return m_dragging; }
    bool tweening() const { return m_tweening; }
    void onDeviceRotation(bool landscape);

    int32_t rows() const { return m_rows; }
    int32_t columns() const { return m_columns; }
    const std::optional<Waypoint>& currentWaypoint() const { return m_currentWaypoint; }
    const std::vector<Waypoint>& visitedWaypoints() const { return m_visited; }

private:
    const platform::Stage* stage() const;
    void placeBoard();
    void moved();
    platform::Point snap(const platform::Point& p) const;
    std::optional<Waypoint> closestVisited() const;
    void startTween(const platform::Point& goal, double seconds);
    void onTweenComplete();

    std::shared_ptr<platform::Container> m_board;
    int32_t m_rows = 0;
    int32_t m_columns = 0;
    std::vector<Waypoint> m_remaining;
    std::vector<Waypoint> m_visited;
    std::vector<Trigger> m_triggers;
    platform::Point m_position{0, 0};
    platform::Point m_target{0, 0};
    double m_speed = 0;
    double m_lastMoveTime = 0;
    bool m_dirty = true;
    std::optional<Bounds> m_cachedWindow;
    std::optional<Waypoint> m_currentWaypoint;
    bool m_tweening = false;
    bool m_dragging = false;
    std::shared_ptr<platform::Tween> m_tween;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    bool m_rotated = false;
    Bounds m_dragRectangle{0, 0, 0, 0};
    bool m_dragingEnabled = true;
};

} // namespace zarrow
