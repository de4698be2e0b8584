/*
 * Keeps a point of the board in the middle of the stage by moving the board the opposite way. The
 * point moves by following m_target in update, by a drag, or by a tween started in release or
 * reset; the follow rests while a drag or tween is on. The position setters all end in moved,
 * which places the board and marks the window of visible tiles as stale. getCurrentBounds
 * recomputes that window on demand and passes a change on to the culling and match replacing of
 * the level view.
 */
#include "gameplay/core/View/Board/Camera.h"

#include "foundation/Time.h"
#include "gameplay/core/View/Board/CullManager.h"
#include "gameplay/core/View/Board/MatchReplacer.h"
#include "gameplay/core/View/GameView.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zarrow {

namespace {
// Stage size assumed while neither the board nor the display engine has a stage.
constexpr double DESIGN_WIDTH = 1136;
constexpr double DESIGN_HEIGHT = 640;

double distance(const platform::Point& a, const platform::Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }
} // namespace

Camera* Camera::current() {
    GameView* view = GameView::current();
    return view ? view->camera() : nullptr;
}

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give
// -3.
double Camera::nearest(double value) { return std::floor(value + 0.5); }

const platform::Stage* Camera::stage() const {
    if (const platform::Stage* own = m_board ? m_board->stage() : nullptr) return own;
    platform::DisplayEngine* engine = platform::DisplayEngine::current();
    return engine ? engine->stage().get() : nullptr;
}

double Camera::stageWidth() const {
    const platform::Stage* s = stage();
    return s ? s->stageWidth() : DESIGN_WIDTH;
}

double Camera::stageHeight() const {
    const platform::Stage* s = stage();
    return s ? s->stageHeight() : DESIGN_HEIGHT;
}

Camera::Camera(std::shared_ptr<platform::Container> board)
    : m_board(std::move(board)), m_lastMoveTime(Time::i().totalTime()) {
    // Starts at rest: with target and position equal, update has nothing to follow.
    m_target = m_position;
    placeBoard();
}

Camera::~Camera() {
    if (m_tween) platform::Scheduler::i().remove(m_tween.get());
}

void Camera::init(int32_t rows, int32_t columns, const std::vector<Waypoint>& waypoints,
                  const std::vector<Trigger>& triggers) {
    m_rows = rows;
    m_columns = columns;
    m_remaining = waypoints;
    m_triggers = triggers;
    m_visited.clear();
    m_dirty = true;
    // A level without waypoints starts at the board's origin.
    if (!waypoints.empty()) {
        const Waypoint& first = waypoints.front();
        m_position = {static_cast<double>(first.x()), static_cast<double>(first.y())};
        // The start counts as visited, so reset and closestVisited have a place to return to
        // before any waypoint is targeted.
        m_visited.push_back(first);
        m_currentWaypoint = first;
    } else {
        m_currentWaypoint.reset();
    }
    m_target = m_position;
    placeBoard();
    // Called for its side effect: it fills the cached window and passes on a change.
    getCurrentBounds();
    m_dragRectangle = Bounds(0, 0, columns * TILE_WIDTH, rows * TILE_HEIGHT);
}

// Works in tiles, with the max edges extended by the buffers. A view 10 tiles wide centred 7 tiles
// in covers columns 2 to 12 before the buffer; the edges are then cut to the board.
Bounds Camera::windowAt(const platform::Point& position, double w, double h, int32_t rows, int32_t columns) {
    const double x = position.x;
    const double y = position.y;
    Bounds window(static_cast<int32_t>(nearest((x - w / 2) / TILE_WIDTH)),
                  static_cast<int32_t>(nearest((y - h / 2) / TILE_HEIGHT)) + HIDDEN_HUD_ROWS,
                  static_cast<int32_t>(nearest((x + w / 2) / TILE_WIDTH)) + HORIZONTAL_BUFFER,
                  static_cast<int32_t>(nearest((y + h / 2) / TILE_HEIGHT)) + VERTICAL_BUFFER);
    if (window.minX() < 0) window.setMinX(0);
    if (window.minY() < 0) window.setMinY(0);
    if (window.maxX() > columns) window.setMaxX(columns);
    if (window.maxY() > rows) window.setMaxY(rows);
    return window;
}

Bounds Camera::getCurrentBounds() {
    if (!m_dirty && m_cachedWindow) return *m_cachedWindow;
    // The flag and the cache are brought up to date before the calls below, so a call back into
    // this method from them gets the new window and does not start another round.
    m_dirty = false;
    const Bounds window = windowAt(m_position, stageWidth(), stageHeight(), m_rows, m_columns);
    const std::optional<Bounds> previous = m_cachedWindow;
    m_cachedWindow = window;
    if (!previous || !window.equals(&*previous)) {
        GameView* view = GameView::current();
        const Bounds* old = previous ? &*previous : nullptr;
        // Only the running level view's own camera may drive its culling. The old window is null
        // the first time and points to a local copy, valid only during these calls.
        if (view && view->camera() == this) {
            if (CullManager* cull = view->cullManager()) cull->performCull(window, old);
            if (MatchReplacer* replacer = view->matchReplacer()) replacer->replace(window, old);
        }
    }
    return window;
}

// Last means the newest visited waypoint, not the final one of the level. A drag can make an older
// one current, and then this is false. The radius is needed because the camera rests on snapped
// tile positions, which can differ from the waypoint.
bool Camera::onLastWaypoint() {
    if (!m_currentWaypoint || m_visited.empty() || !(*m_currentWaypoint == m_visited.back())) return false;
    const platform::Point wp(m_currentWaypoint->x(), m_currentWaypoint->y());
    return distance(m_position, wp) < LAST_WAYPOINT_RADIUS;
}

double Camera::cameraStillTime() { return Time::i().totalTime() - m_lastMoveTime; }

void Camera::update(double) {
    if (m_tweening || m_dragging) return;
    // A rotation forces one pass through the follow even at rest: the position stays, but its
    // setters place the board again for the new stage size and mark the window stale.
    if (m_position.x == m_target.x && m_position.y == m_target.y && !m_rotated) {
        getCurrentBounds();
        return;
    }
    m_rotated = false;
    const double d = distance(m_position, m_target);
    // m_speed is the share of the remaining way covered per update, whatever the time step: at
    // 0.25 with 100 px left, the camera moves 25 px. It builds up from 0 after setTarget.
    const double cap = std::ceil(std::max(MIN_SPEED, std::min(MAX_SPEED, d / 200)));
    if (m_speed < cap)
        m_speed += ACCELERATION;
    else if (m_speed > cap)
        m_speed = cap;
    setPositionX(m_position.x + (m_target.x - m_position.x) * m_speed);
    setPositionY(m_position.y + (m_target.y - m_position.y) * m_speed);
    m_lastMoveTime = Time::i().totalTime();
    // Shares of a shrinking distance would approach the target without a clear end; landing on it
    // exactly lets the equality test above see a camera at rest.
    if (distance(m_position, m_target) < 2) {
        setPositionX(m_target.x);
        setPositionY(m_target.y);
    }
}

// Dropping the speed to 0 makes each new target start gently, even in mid-follow.
void Camera::setTarget(const platform::Point& target) {
    m_target = snap(target);
    m_speed = 0;
    m_dirty = true;
}

void Camera::targetWaypoint(int32_t waypointId) {
    auto found = std::find_if(m_remaining.begin(), m_remaining.end(), [&](const Waypoint& w) { return w.id() == waypointId; });
    if (found == m_remaining.end()) return;
    // Copied because the erase destroys the entry. Moving it to m_visited means that the same
    // entry cannot be targeted twice; an id that is not in the list is ignored.
    const Waypoint waypoint = *found;
    m_remaining.erase(found);
    m_visited.push_back(waypoint);
    m_currentWaypoint = waypoint;
    setTarget({static_cast<double>(waypoint.x()), static_cast<double>(waypoint.y())});
}

void Camera::drag(const platform::Point& delta) {
    if (!m_dragingEnabled) return;
    m_dragging = true;
    m_currentWaypoint = closestVisited();
    // Subtracted because the board moves against the camera: this way it goes along with the drag.
    const platform::Point p = m_position - delta;
    const double minX = m_dragRectangle.minX(), minY = m_dragRectangle.minY();
    const double maxX = m_dragRectangle.maxX(), maxY = m_dragRectangle.maxY();
    if (p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY) {
        setPositionX(p.x);
        setPositionY(p.y);
    } else {
        double e = 0;
        // The excess is taken from the first edge found crossed, x before y, and slows both axes
        // alike.
        if (p.x < minX)
            e = minX - p.x;
        else if (p.x > maxX)
            e = p.x - maxX;
        else if (p.y < minY)
            e = minY - p.y;
        else
            e = p.y - maxY;
        // Resistance outside the rectangle doubles with every DRAG_RESTRICTION pixels: an excess
        // of that size halves the movement, twice that size leaves a quarter.
        const double factor = std::pow(2.0, e / DRAG_RESTRICTION);
        setPositionX(m_position.x - delta.x / factor);
        setPositionY(m_position.y - delta.y / factor);
    }
    m_lastMoveTime = Time::i().totalTime();
    m_dirty = true;
}

void Camera::release() {
    // A drag that began before dragging was switched off still ends, or the follow would stay stopped for good.
    if (!m_dragingEnabled) {
        if (m_dragging) {
            m_dragging = false;
            m_dirty = true;
        }
        return;
    }
    m_dirty = true;
    // m_dragging stays set until onTweenComplete clears it together with m_tweening.
    m_tweening = true;
    m_currentWaypoint = closestVisited();
    platform::Point goal = m_position;
    // The farthest goal is the start of the last tile: 9 columns allow 8 tile widths. The limits
    // are whole tiles, so the snap below cannot leave them.
    const double limitX = m_columns * TILE_WIDTH - TILE_WIDTH;
    const double limitY = m_rows * TILE_HEIGHT - TILE_HEIGHT;
    if (goal.x < 0)
        goal.x = 0;
    else if (goal.x > limitX)
        goal.x = limitX;
    if (goal.y < 0)
        goal.y = 0;
    else if (goal.y > limitY)
        goal.y = limitY;
    goal = snap(goal);
    // A tween already running goes on beside the new one.
    startTween(goal, RELEASE_TIME);
    // Without this the follow would pull the camera back to its old target after the tween.
    m_target = goal;
}

void Camera::reset() {
    m_dirty = true;
    m_tweening = true;
    // Returns to the newest visited waypoint, where release stays near the place the drag ended.
    if (!m_visited.empty()) m_currentWaypoint = m_visited.back();
    const platform::Point goal =
        m_currentWaypoint ? snap({static_cast<double>(m_currentWaypoint->x()), static_cast<double>(m_currentWaypoint->y())})
                          : snap(m_position);
    if (m_tween && !m_tween->isComplete()) platform::Scheduler::i().remove(m_tween.get());
    // Time grows with distance, so the camera returns at the same pace from near and far.
    startTween(goal, RESET_TIME_PER_PIXEL * distance(goal, m_position));
    m_target = goal;
}

void Camera::setPositionX(double x) {
    m_position.x = x;
    moved();
}

void Camera::setPositionY(double y) {
    m_position.y = y;
    moved();
}

void Camera::onDeviceRotation(bool) { m_rotated = true; }

void Camera::placeBoard() {
    if (!m_board) return;
    // Only the board is rounded to whole pixels; m_position keeps its fractions, so small steps
    // add up. On a stage 1136 wide, x = 100.3 gives 467.7 and the board goes to 468.
    m_board->setX(nearest(stageWidth() / 2 - m_position.x));
    m_board->setY(nearest(stageHeight() / 2 - m_position.y));
}

// Shared by follow, drag and tween, so cameraStillTime counts from the last movement of any of
// them.
void Camera::moved() {
    placeBoard();
    m_dirty = true;
    m_lastMoveTime = Time::i().totalTime();
}

// Goes to the nearest multiple of the tile size on each axis: 2.4 tiles become 2, and 2.5 become
// 3.
platform::Point Camera::snap(const platform::Point& p) const {
    return {nearest(p.x / TILE_WIDTH) * TILE_WIDTH, nearest(p.y / TILE_HEIGHT) * TILE_HEIGHT};
}

std::optional<Waypoint> Camera::closestVisited() const {
    std::optional<Waypoint> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    // Runs from the newest back with a strict comparison, so of two equally near waypoints the
    // later visited wins. With none visited the current waypoint stays.
    for (auto it = m_visited.rbegin(); it != m_visited.rend(); ++it) {
        const double d = distance(m_position, {static_cast<double>(it->x()), static_cast<double>(it->y())});
        if (d < bestDistance) {
            bestDistance = d;
            best = *it;
        }
    }
    return best ? best : m_currentWaypoint;
}

void Camera::startTween(const platform::Point& goal, double seconds) {
    // Held against the camera's own token: a camera that goes ends its tween quietly.
    std::weak_ptr<int> alive = m_alive;
    auto t = std::make_shared<platform::Tween>(m_alive, seconds, platform::Easing::linear);
    // Each axis goes through its setter, so every tween step also places the board and marks the
    // window stale.
    t->animate([this] { return m_position.y; }, [this](double v) { setPositionY(v); }, goal.y);
    t->animate([this] { return m_position.x; }, [this](double v) { setPositionX(v); }, goal.x);
    t->onComplete([this, alive] {
        if (!alive.expired()) onTweenComplete();
    });
    m_tween = t;
    platform::Scheduler::i().add(t);
}

// Hands control back to update, which does nothing while either flag is set.
void Camera::onTweenComplete() {
    m_dirty = true;
    m_tweening = false;
    m_dragging = false;
}

} // namespace zarrow
