/*
 * Draws one lightning ray from a machine's emitter to a piece and reports the hit when the clip
 * ends. The constructor picks the emitter nearest to the piece, then the lightning template
 * closest in length, and stretches and turns a copy to span the gap. The owner calls update until
 * it returns false, which is also when the hit event is fired.
 */
#include "gameplay/core/View/Board/Decorations/BoosterRayDecoration.h"

#include "foundation/Time.h"
#include "gameplay/core/View/Board/Decorations/BoosterDecorationAssets.h"
#include "gameplay/core/View/Board/EventHub.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/RayHitEvent.h"
#include "platform/display/Container.h"
#include "uiparser/FrameSprite.h"

#include <algorithm>
#include <cmath>

namespace zarrow {

BoosterRayDecoration::BoosterRayDecoration(const Piece& piece, const platform::DisplayObject& machine,
                                           BoosterDecorationAssets& assets)
    : m_pieceId(piece.id()) {
    const double px = piece.asset() ? piece.asset()->x() : 0;
    const double py = piece.asset() ? piece.asset()->y() : 0;
    const auto& holders = assets.machine().holders;
    double hx = 0, hy = 0, best = INFINITY;
    for (size_t i = 0; i < holders.size(); ++i) {
        // Moves the marker into the space the machine is placed in: marker x 30, pivot 50 and
        // machine x 200 give 180.
        const double x = holders[i]->x() - machine.pivotX() + machine.x();
        const double y = holders[i]->y() - machine.pivotY() + machine.y();
        const double d = std::hypot(x - px, y - py);
        if (d < best) {
            best = d;
            hx = x;
            hy = y;
            m_holder = static_cast<int32_t>(i);
        }
    }
    const double d = std::hypot(px - hx, py - hy);
    const auto& rays = assets.rays();
    double nearest = INFINITY;
    for (size_t i = 0; i < rays.size(); ++i) {
        // The closest length needs the least stretching: for a distance of 160, templates of 100
        // and 200 differ by 60 and 40, so the second wins and is scaled by 0.8. On a tie the
        // earlier one stays.
        const double diff = std::fabs(rays[i].length - d);
        if (diff < nearest) {
            nearest = diff;
            m_lightning = static_cast<int32_t>(i);
        }
    }
    if (m_lightning < 0) return;
    const BoosterDecorationAssets::Ray& ray = rays[static_cast<size_t>(m_lightning)];
    m_rayMovie = std::dynamic_pointer_cast<FrameSprite>(assets.build(*ray.animationObj));
    if (!m_rayMovie) return;
    m_rayMovie->setAlpha(0);
    // With the pivot on the start marker, scaling and rotation leave that end fixed on the
    // emitter.
    m_rayMovie->setPivotX(ray.start->x());
    m_rayMovie->setPivotY(ray.start->y());
    m_rayMovie->setScaleX(ray.length > 0 ? d / ray.length : 1);
    m_rayMovie->setRotation(std::atan2(py - hy, px - hx));
    m_rayMovie->setPosition(hx, hy);
    m_rayMovie->setTouchable(false);
    m_rayMovie->setLoop(false);
    if (Layers* layers = Layers::current()) layers->effects().addChild(m_rayMovie);
    m_rayMovie->gotoAndPlay(1);
}

BoosterRayDecoration::~BoosterRayDecoration() {
    if (m_rayMovie) m_rayMovie->removeFromParent(true);
}

bool BoosterRayDecoration::update() {
    if (m_rayMovie) {
        m_rayMovie->setAlpha(std::min(1.0, m_rayMovie->alpha() + 5 * Time::i().elapsedTime()));
        // A clip of 40 frames keeps the ray alive while its frame is below 39.
        if (m_rayMovie->currentFrame() < m_rayMovie->totalFrames() - 1) return true;
        m_rayMovie->removeFromParent(true);
        m_rayMovie.reset();
    }
    // Also reached on the first update when no clip could be built, so the hit is still reported.
    // The owner must drop the ray after false, or the event would fire again.
    if (EventHub* hub = EventHub::current()) hub->fireEvent(RayHitEvent(m_pieceId));
    return false;
}

} // namespace zarrow
