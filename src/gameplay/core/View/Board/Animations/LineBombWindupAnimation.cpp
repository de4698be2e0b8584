/*
 * Steps the bomb's own clip by hand, using its current frame as the position of the swing. Nothing
 * moves until the created event for this piece has set m_created. After that each update moves one
 * frame or turns round, and the last turn asks the controller for the match.
 */
#include "gameplay/core/View/Board/Animations/LineBombWindupAnimation.h"

#include "gameplay/core/View/Board/Animations/BombArt.h"
#include "gameplay/core/View/Board/Animations/WaitForEvent.h"
#include "gameplay/core/View/Board/BombCreatedEvent.h"
#include "gameplay/core/View/Board/Piece.h"
#include "platform/display/MovieClip.h"

#include <algorithm>

namespace zarrow {

LineBombWindupAnimation::LineBombWindupAnimation(Piece* piece, int32_t batchType, int32_t bounceStart,
                                                 int32_t bounceEnd)
    : Animation(piece, batchType), m_bounceStart(bounceStart), m_bounceEnd(bounceEnd) {
    // Without a piece nothing is listened for, so m_created stays false here.
    if (!piece) return;
    m_clip = std::dynamic_pointer_cast<platform::MovieClip>(piece->asset());
    listenForPiece<BombCreatedEvent>(BombCreatedEvent::BOMB_CREATED_EVENT, piece->id(), m_created);
}

bool LineBombWindupAnimation::updateImpl() {
    if (!*m_created) return true;
    if (!m_played) {
        m_played = true;
        BombArt::sound("MatchBoosterFire");
    }
    if (std::shared_ptr<platform::MovieClip> clip = m_clip.lock()) {
        const int32_t frame = clip->currentFrame();
        // A clip shorter than the bounce swings below its last frame instead of waiting there for good.
        const int32_t end = std::min(m_bounceEnd, clip->numFrames() - 1);
        if (frame > m_bounceStart) {
            // A turn uses up one update without moving the frame. With a start of 10 and an end of
            // 14, the clip climbs to 13, turns, falls to 11, turns, climbs to 13 and turns a third
            // time, which passes BOUNCE_COUNT.
            if (m_direction > 0 && frame + m_direction >= end) {
                m_direction = -m_direction;
                ++m_bounces;
            } else if (m_direction < 0 && frame + m_direction <= m_bounceStart) {
                m_direction = -m_direction;
                ++m_bounces;
            } else {
                clip->setCurrentFrame(frame + m_direction);
            }
        } else {
            clip->setCurrentFrame(frame + 1);
        }
    } else {
        // Without its clip the wind-up still ends, so the bomb is set off.
        m_bounces = BOUNCE_COUNT + 1;
    }
    if (m_bounces <= BOUNCE_COUNT) return true;
    if (Piece* p = piece()) BombArt::forceMatch(p->id());
    return false;
}

} // namespace zarrow
