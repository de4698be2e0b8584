/*
 * Slides a looping piece of the broom's movie clip across the effects layer at constant speed for
 * a given time. The constructor fetches and orients the clip, the first update attaches and starts
 * it, and later updates move it by the frame's elapsed time. Without a clip the first update
 * reports the end.
 */
#include "gameplay/core/View/Board/Decorations/FlyingBroomDecoration.h"

#include "foundation/Time.h"
#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/PiecesAssetManager.h"
#include "platform/display/Container.h"
#include "platform/display/MovieClip.h"

#include <numbers>

namespace zarrow {

// A distance of 640 over 2 seconds gives 320 pixels per second. A zero or negative duration gives
// speed 0 instead of a division by zero.
FlyingBroomDecoration::FlyingBroomDecoration(double x, double y, const GridPoint& direction, double distance,
                                             double duration)
    : m_direction(direction), m_speed(duration > 0 ? distance / duration : 0), m_timeLeft(duration) {
    if (PiecesAssetManager* assets = PiecesAssetManager::current())
        m_clip = assets->getGameplayMovie(Atlas::OBSTACLES, "CorvessasBroomFlight", 24);
    if (!m_clip) return;
    m_clip->setLoop(false);
    m_clip->setCurrentFrame(0);
    m_clip->setPivotX(m_clip->frames().front()->width() / 2);
    m_clip->setPivotY(m_clip->frames().front()->height() / 2);
    m_clip->setPosition(x, y);
    m_clip->setTouchable(false);
    if (direction.x == 0) {
        // A quarter turn points the clip's x axis along the board's y axis, so the x scale of 1 or
        // -1 still picks the way it faces.
        m_clip->setScaleX(direction.y);
        m_clip->setRotation(0.5 * std::numbers::pi);
    } else {
        m_clip->setScaleX(direction.x);
    }
}

FlyingBroomDecoration::~FlyingBroomDecoration() {
    if (m_clip) m_clip->removeFromParent(true);
}

bool FlyingBroomDecoration::update() {
    if (!m_clip) return false;
    const double dt = Time::i().elapsedTime();
    if (!m_started) {
        m_started = true;
        if (Layers* layers = Layers::current()) layers->effects().addChild(m_clip);
        m_clip->play();
    }
    m_clip->advanceTime(dt);
    // The first six frames are the broom lifting off its tile, which the flight skips.
    if (m_clip->currentFrame() == 0) m_clip->setCurrentFrame(6);
    m_clip->setX(m_clip->x() + m_direction.x * m_speed * dt);
    m_clip->setY(m_clip->y() + m_direction.y * m_speed * dt);
    m_timeLeft -= dt;
    // The step is applied before this test, so the last frame can carry the broom slightly past
    // its distance.
    if (m_timeLeft >= 0) return true;
    m_clip->stop();
    m_clip->removeFromParent(true);
    m_clip.reset();
    return false;
}

} // namespace zarrow
