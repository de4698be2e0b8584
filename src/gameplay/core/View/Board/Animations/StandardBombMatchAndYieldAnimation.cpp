/*
 * Announces the bomb's match first and shows the explosion later. The first step fires the event
 * and books a delayed call; that call starts the clip, and the clip's end clears m_active, which
 * later steps return to hold or end the animation.
 */
#include "gameplay/core/View/Board/Animations/StandardBombMatchAndYieldAnimation.h"

#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/Board/Animations/BombArt.h"
#include "gameplay/core/View/Board/EventHub.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/MatchEvent.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Scheduler.h"

namespace zarrow {

StandardBombMatchAndYieldAnimation::StandardBombMatchAndYieldAnimation(Piece* piece, int32_t batchType, int32_t column,
                                                                       int32_t row)
    : Animation(piece, batchType) {
    // The clip is built and placed at construction, from the given cell and not from the piece's
    // position.
    m_clip = BombArt::clip(Atlas::OBSTACLES, "bombExplosion_", FPS);
    BombArt::centre(*m_clip);
    m_clip->setPosition(BoardTilesManager::getPixelX(column), BoardTilesManager::getPixelY(row));
}

bool StandardBombMatchAndYieldAnimation::updateImpl() {
    if (m_started) return m_active;
    BombArt::sound("MatchBooster4");
    // Set before the event fires, so a listener that led back here could not fire it a second
    // time.
    m_started = m_active = true;
    if (Piece* p = piece())
        if (EventHub* hub = EventHub::current()) hub->fireEvent(MatchEvent(p->id()));
    platform::Scheduler::i().delayCall(
        [this, alive = m_lifetime.token()] {
            // The delayed call uses members through this, so it tests the lifetime token first.
            if (!alive) return;
            Layers* layers = Layers::current();
            m_playback.start(m_clip, layers ? &layers->effects() : nullptr, [this] {
                if (Piece* p = piece())
                    if (auto bomb = std::dynamic_pointer_cast<platform::MovieClip>(p->asset())) bomb->stop();
                m_active = false;
            });
        },
        DELAY);
    return true;
}

} // namespace zarrow
