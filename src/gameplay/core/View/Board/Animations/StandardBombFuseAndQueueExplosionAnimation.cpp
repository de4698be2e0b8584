/*
 * Takes a new bomb from its creation to the armed state. updateImpl first polls the flag that the
 * listener sets, then starts the clip once; the clip's end comes back through the playback
 * callback, which clears m_active and so ends the animation at its next step.
 */
#include "gameplay/core/View/Board/Animations/StandardBombFuseAndQueueExplosionAnimation.h"

#include "gameplay/core/View/Board/AnimationBatch.h"
#include "gameplay/core/View/Board/Animations/BombArt.h"
#include "gameplay/core/View/Board/Animations/StandardBombIdleBeforeExplosionAnimation.h"
#include "gameplay/core/View/Board/Animations/WaitForEvent.h"
#include "gameplay/core/View/Board/BombCreatedEvent.h"
#include "gameplay/core/View/Board/Piece.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Scheduler.h"

namespace zarrow {

StandardBombFuseAndQueueExplosionAnimation::StandardBombFuseAndQueueExplosionAnimation(Piece* piece, int32_t batchType)
    : Animation(piece, batchType) {
    if (piece) listenForPiece<BombCreatedEvent>(BombCreatedEvent::BOMB_CREATED_EVENT, piece->id(), m_created);
}

bool StandardBombFuseAndQueueExplosionAnimation::updateImpl() {
    if (!*m_created) return true;
    if (m_started) return m_active;
    m_started = m_active = true;
    auto clip = piece() ? std::dynamic_pointer_cast<platform::MovieClip>(piece()->asset()) : nullptr;
    // A piece without a movie clip has no fuse to play: the bomb is armed at once and this
    // animation ends in the same step.
    if (!clip) {
        onFuseEnd();
        return m_active;
    }
    clip->setLoop(false);
    // The bomb's own clip stays on its layer.
    m_playback.start(clip, nullptr, [this] { onFuseEnd(); });
    BombArt::sound("MatchBooster4Gear");
    return true;
}

void StandardBombFuseAndQueueExplosionAnimation::onFuseEnd() {
    m_active = false;
    Piece* p = piece();
    if (!p) return;
    BombArt::forceMatch(p->id());
    p->addConcurrentAnimation(
        std::make_unique<StandardBombIdleBeforeExplosionAnimation>(p, AnimationBatch::CONCURRENT, IDLE_START_FRAME));
    // Leaves the clip on its last frame, where the idle swing turns backwards.
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(p->asset())) {
        clip->stop();
        clip->setCurrentFrame(clip->numFrames() - 1);
    }
}

} // namespace zarrow
