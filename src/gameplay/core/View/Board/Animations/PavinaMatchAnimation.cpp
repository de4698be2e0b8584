/*
 * Shows the effect clip over the bomb and keeps it there while the animation is updated. The first
 * update starts the clip and both sounds; the end of the clip clears m_active.
 */
#include "gameplay/core/View/Board/Animations/PavinaMatchAnimation.h"

#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/Board/Animations/BombArt.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/Piece.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Scheduler.h"

namespace zarrow {

PavinaMatchAnimation::PavinaMatchAnimation(Piece* piece, const JewelColor*, int32_t batchType)
    : Animation(piece, batchType) {
    m_clip = BombArt::clip(Atlas::GAMEPLAY, "TBomb", FPS);
}

bool PavinaMatchAnimation::updateImpl() {
    BombArt::centre(*m_clip);
    // This runs before the started check, so the clip is in place when it first shows and then
    // follows the piece on later updates.
    if (Piece* p = piece())
        if (p->asset()) m_clip->setPosition(p->asset()->x(), p->asset()->y());
    if (m_started) return m_active;
    m_started = m_active = true;
    Layers* layers = Layers::current();
    // The clip may run without a layer; its end is still reported.
    m_playback.start(m_clip, layers ? &layers->obstacles() : nullptr, [this] { m_active = false; });
    BombArt::sound("MatchBooster5");
    // The second sound plays even when the effect has ended before.
    platform::Scheduler::i().delayCall([] { BombArt::sound("MatchBooster5Shot"); }, SHOT_DELAY);
    return true;
}

} // namespace zarrow
