/*
 * Replaces a piece's display object in two phases timed by one running clock. The constructor
 * makes the new object the piece's asset while still transparent; updateImpl then fades the old
 * one and the new one in turn and takes the old one off its parent.
 */
#include "gameplay/core/View/Board/Animations/SwapAssetAnimation.h"

#include "foundation/Time.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/Piece.h"
#include "platform/display/Container.h"
#include "platform/display/MovieClip.h"

namespace zarrow {

SwapAssetAnimation::SwapAssetAnimation(Piece* piece, int32_t batchType, std::shared_ptr<platform::DisplayObject> newAsset,
                                       double fadeOut, double fadeIn)
    : Animation(piece, batchType), m_new(std::move(newAsset)), m_fadeOut(fadeOut), m_fadeIn(fadeIn) {
    if (!piece || !m_new) return;
    // Must be read before setAsset below, which replaces it.
    m_old = piece->asset();
    m_new->setVisible(true);
    m_new->setAlpha(0);
    if (auto* image = dynamic_cast<platform::Image*>(m_new.get())) {
        // Puts the pivot in the middle of the texture, so that the position copied below is the
        // image's centre.
        image->setPivotX(image->texture()->width() / 2);
        image->setPivotY(image->texture()->height() / 2);
    }
    if (m_old) m_new->setPosition(m_old->x(), m_old->y());
    // A clip plays once and then shows its last frame.
    if (auto* clip = dynamic_cast<platform::MovieClip*>(m_new.get())) clip->setLoop(false);
    piece->setAsset(m_new);
    if (Layers* layers = Layers::current()) layers->jewels().addChild(m_new);
}

bool SwapAssetAnimation::updateImpl() {
    m_elapsed += Time::i().elapsedTime();
    // With 0.2 s out and 0.3 s in, the old alpha is 0.75 at 0.05 s and the new one 0.5 at 0.35 s.
    // A phase of 0 s is skipped, so neither division meets a zero.
    if (m_elapsed < m_fadeOut) {
        if (m_old) m_old->setAlpha((m_fadeOut - m_elapsed) / m_fadeOut);
        return true;
    }
    if (m_elapsed < m_fadeOut + m_fadeIn) {
        if (m_new) m_new->setAlpha((m_elapsed - m_fadeOut) / m_fadeIn);
        return true;
    }
    if (m_new) m_new->setAlpha(1);
    if (m_old) m_old->removeFromParent();
    m_old.reset();
    return false;
}

} // namespace zarrow
