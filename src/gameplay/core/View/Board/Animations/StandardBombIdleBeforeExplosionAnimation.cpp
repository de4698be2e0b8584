/*
 * Swings the clip by reading its current frame at each step, choosing the direction at the two
 * ends and moving a fractional cursor. The listener set up at construction raises the flag that
 * ends the swing.
 */
#include "gameplay/core/View/Board/Animations/StandardBombIdleBeforeExplosionAnimation.h"

#include "gameplay/core/View/Board/Animations/WaitForEvent.h"
#include "gameplay/core/View/Board/MatchEvent.h"
#include "gameplay/core/View/Board/Piece.h"
#include "platform/display/MovieClip.h"

#include <cmath>

namespace zarrow {

StandardBombIdleBeforeExplosionAnimation::StandardBombIdleBeforeExplosionAnimation(Piece* piece, int32_t batchType,
                                                                                   int32_t startFrame)
    : Animation(piece, batchType), m_startFrame(startFrame) {
    if (!piece) return;
    m_clip = std::dynamic_pointer_cast<platform::MovieClip>(piece->asset());
    listenForPiece<MatchEvent>(MatchEvent::MATCH_EVENT, piece->id(), m_done);
}

bool StandardBombIdleBeforeExplosionAnimation::updateImpl() {
    std::shared_ptr<platform::MovieClip> clip = m_clip.lock();
    // The clip is held weakly, so the swing ends once it is gone, or if the piece had none.
    if (!clip) return false;
    const int32_t frame = clip->currentFrame();
    if (m_cursor < 0) m_cursor = frame;
    // With 20 frames and start frame 17, frame 19 gives 18.75 and shows 18; at 17.75 frame 17
    // shows, and the next step climbs to 18.
    if (frame >= clip->numFrames() - 1) m_step = -STEP;
    if (frame <= m_startFrame) m_step = STEP;
    m_cursor += m_step;
    const int32_t shown = static_cast<int32_t>(std::floor(m_cursor));
    if (shown != frame) clip->setCurrentFrame(shown);
    return !*m_done;
}

} // namespace zarrow
