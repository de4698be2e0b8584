/*
 * Plays the transform effect at a cell and then announces the new bomb. The constructor prepares
 * the clip, the first update starts it through m_playback, and later updates only report m_active.
 * The end callback clears that flag and fires the event with the piece's id, which
 * LineBombWindupAnimation listens for.
 */
#include "gameplay/core/View/Board/Animations/CreateBoosterAnimation.h"

#include "foundation/SfxMgr.h"
#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/Board/Animations/BombArt.h"
#include "gameplay/core/View/Board/BombCreatedEvent.h"
#include "gameplay/core/View/Board/EventHub.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "platform/display/MovieClip.h"

namespace zarrow {

CreateBoosterAnimation::CreateBoosterAnimation(Piece* piece, int32_t batchType, int32_t column, int32_t row,
                                               std::string bombType)
    : Animation(piece, batchType), m_bombType(std::move(bombType)) {
    m_clip = BombArt::clip(Atlas::OBSTACLES, "TransformPieceIntoBooster_", FPS);
    m_clip->setTouchable(false);
    m_clip->setPivotX(PIVOT);
    m_clip->setPivotY(PIVOT);
    m_clip->setPosition(BoardTilesManager::getPixelX(column), BoardTilesManager::getPixelY(row));
}

bool CreateBoosterAnimation::updateImpl() {
    if (m_started) return m_active;
    m_started = m_active = true;
    Layers* layers = Layers::current();
    // Capturing this works because m_playback is a member: its destructor drops the listener along
    // with the animation.
    m_playback.start(m_clip, layers ? &layers->obstacles() : nullptr, [this] {
        m_active = false;
        // If the piece has gone by then, the effect still ends but no bomb is announced.
        if (Piece* p = piece())
            if (EventHub* hub = EventHub::current()) hub->fireEvent(BombCreatedEvent(p->id(), m_bombType));
    });
    BombArt::sound("GemCollapse");
    return true;
}

} // namespace zarrow
